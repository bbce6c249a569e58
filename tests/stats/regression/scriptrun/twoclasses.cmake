# The regression by classes on two classes, the fewest it takes, through the
# main window's menu, in English (LANG A) or in French (LANG F): a set of
# two curves, each a class of three points. No box of the tables' overflow
# (message 256) comes: the script answers only the boxes of a sound run, and
# the driver stops at any other. The results page says once why the line of
# the class means is not tested, and holds the Student test of the
# all-points line: T 4.4272 against t(4) 2.7764.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DLANG=<A|F> -DWORK=<empty folder> -P twoclasses.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()
if(LANG STREQUAL "F")
  file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")
  set(item regclass)
  set(quit mnuquit)
  set(note "il ne lui reste aucun degré de liberté")
  set(tline "T de l'échantillon   :\tdonnées brutes\t4.4272")
  set(tableline "T doit être comparé à t: \tdonnées brutes\t2.7764")
else()
  set(item regclass1)
  set(quit mnuquit1)
  set(note "it keeps no degree of freedom")
  set(tline "T from sample   :\tbrutto data\t4.4272")
  set(tableline "T must be compared to t: \tbrutto data\t2.7764")
endif()
quorel_mkxy("title two classes\ncurve first\n1 2\n1 3\n1 2.5\ncurve second\n2 4\n2 5.5\n2 5\n" ${WORK}/set.xy)
quorel_start_lines(starting)
quorel_tables_lines(tables 100 20)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.${item}
# 265, then 103: an existing file
box ok
box yes
dialog ${WORK}/set.xy
${tables}# the summary, the coherence check and 1451
box ok
box ok
box ok
wait Feuille1
click Feuille1.Commande1
# the tests at 5%: the level, then the results
type feuille13.Text2 5
click feuille13.commande1
wait Feuille1
text Feuille1.Image1 ${WORK}/tests.txt
snap Feuille1.Image1 ${WORK}/tests.png
click Feuille1.Commande1
# no forecast
box no
wait Feuille1
click Feuille1.Commande1
wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt TIMEOUT 90)
expect_texts("the results of the tests" ${WORK}/tests.txt "${note}" "${tline}" "${tableline}")
file(READ ${WORK}/tests.txt results)
string(REGEX MATCHALL "degr" notes "${results}")
list(LENGTH notes said)
if(NOT said EQUAL 1)
  message(FATAL_ERROR "the results say ${said} times why the class means are not tested:\n${results}")
endif()
