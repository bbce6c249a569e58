# The regression by classes on one or two occupied classes through the main
# window's menu, in English (LANG A) or in French (LANG F), the points x 1
# to 4, y 2 3 2.5 4 laid out as CASE:
#   shared1    one curve shared into one class (lower limit 1, width 3);
#   shared2    one curve shared into two classes (lower limit 1, width 2);
#   curves1    two curves, the second without points: one class;
#   curves3x1  three curves, two without points: one class;
#   curves2x2  two curves: two classes;
#   curves3x2  three curves, the second without points: two classes.
# (A curve that is a class keeps one x when there are two classes.) No box
# of the tables' overflow (message 256) comes: the script answers only the
# boxes of a sound run, and the driver stops at any other. The results page
# says once why the line of the class means is not tested, and holds the
# Student test of the all-points line against t(2) 4.3027: T 2.117 for one
# class of its own x, 0.832 for two classes of x 1 and 3 (or their middles
# 2 and 4). One shared class gives all its points its middle: neither line
# is defined, the page says so once, shows no column of "n/a" and no Fisher
# line, and no forecast is offered.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DCASE=<case> -DLANG=<A|F> -DWORK=<empty folder>
#         -P fewclasses.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()
set(one "curve first\n1 2\n2 3\n3 2.5\n4 4\n")
set(empty "curve none\n")
if(CASE MATCHES "^shared")
  set(curves "${one}")
elseif(CASE STREQUAL "curves1")
  set(curves "${one}${empty}")
elseif(CASE STREQUAL "curves3x1")
  set(curves "${one}${empty}${empty}")
elseif(CASE STREQUAL "curves2x2")
  set(curves "curve first\n1 2\n1 3\ncurve second\n3 2.5\n3 4\n")
else()
  set(curves "curve first\n1 2\n1 3\n${empty}curve third\n3 2.5\n3 4\n")
endif()
if(CASE MATCHES "1$")
  set(T "2.117")
else()
  set(T "0.832")
endif()
quorel_mkxy("title few classes\n${curves}" ${WORK}/set.xy)
if(LANG STREQUAL "F")
  file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")
  set(item regclass)
  set(quit mnuquit)
  set(tline "T de l'échantillon   :\tdonnées brutes\t${T}")
  set(tableline "T doit être comparé à t: \tdonnées brutes\t4.3027")
  set(oneclass "n'a qu'un point : elle n'est pas définie")
  set(twoclasses "il ne lui reste aucun degré de liberté")
  set(computed "ne peuvent être calculés")
  set(oneclassonex "ni la droite des moyennes intra-classes ni celle des données brutes ne sont définies")
  set(nothing "ne peut être calculé, et aucune prévision n'est proposée")
  set(fisher "F de l'échantillon")
else()
  set(item regclass1)
  set(quit mnuquit1)
  set(tline "T from sample   :\tbrutto data\t${T}")
  set(tableline "T must be compared to t: \tbrutto data\t4.3027")
  set(oneclass "has a single point : it is not defined")
  set(twoclasses "it keeps no degree of freedom")
  set(computed "cannot be computed")
  set(oneclassonex "neither the line of intra-class means nor that of brutto data is defined")
  set(nothing "can be computed, and no forecast is offered")
  set(fisher "F from sample")
endif()
if(CASE MATCHES "1$")
  set(note "${oneclass}")
else()
  set(note "${twoclasses}")
endif()
quorel_tables_lines(tables 100 20)
if(CASE MATCHES "^shared")
  # the summary and the coherence check; two classes also tell where the
  # statistics are written
  if(CASE STREQUAL "shared1")
    set(width 3)
    set(notice "")
  else()
    set(width 2)
    set(notice "box ok\n")
  endif()
  # the two pages of introduction, the lower limit and the width; the
  # scatter, then the class counts, both pictures kept
  string(CONCAT classes "click Feuille3.Commande1\nclick Feuille3.Commande1\n"
    "type Feuille3.Texte2 1\nclick Feuille3.Commande1\ntype Feuille3.Texte2 ${width}\nclick Feuille3.Commande1\n"
    "${tables}box ok\nbox ok\n${notice}"
    "wait Feuille1\nsnap Feuille1.Image1 ${WORK}/scatter.png\nclick Feuille1.Commande1\n"
    "wait Feuille1\nsnap Feuille1.Image1 ${WORK}/counts.png\nclick Feuille1.Commande1\n")
else()
  string(CONCAT classes "${tables}box ok\nbox ok\nbox ok\nwait Feuille1\nclick Feuille1.Commande1\n")
endif()
# One class draws no adjusted plot: the main window comes back. One shared
# class offers no forecast.
if(CASE MATCHES "1$")
  set(adjusted "")
else()
  set(adjusted "wait Feuille1\nclick Feuille1.Commande1\n")
endif()
if(CASE STREQUAL "shared1")
  set(forecast "")
else()
  set(forecast "box no\n")
endif()
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.${item}
# 265, then 103: an existing file
box ok
box yes
dialog ${WORK}/set.xy
${classes}# the tests at 5%: the level, then the results
type feuille13.Text2 5
click feuille13.commande1
wait Feuille1
text Feuille1.Image1 ${WORK}/tests.txt
click Feuille1.Commande1
# no forecast, then the adjusted plot of two classes
${forecast}${adjusted}wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt TIMEOUT 90)
# One shared class gives every point the class's middle as its x: the points
# of the scatter and the bar of the counts (bright red) stand inside the
# picture, not on its right border.
if(CASE STREQUAL "shared1")
  foreach(picture scatter counts)
    execute_process(COMMAND ${PIXELS} ${WORK}/${picture}.png inside ff0000
      RESULT_VARIABLE outside ERROR_VARIABLE why)
    if(NOT outside EQUAL 0)
      message(FATAL_ERROR "the ${picture} of one class: ${why}")
    endif()
  endforeach()
endif()
file(READ ${WORK}/tests.txt results)
if(CASE STREQUAL "shared1")
  expect_texts("the results of the tests" ${WORK}/tests.txt "${oneclassonex}" "${nothing}")
  foreach(absent "\tn/a" "${fisher}" "${computed}")
    string(FIND "${results}" "${absent}" found)
    if(NOT found EQUAL -1)
      message(FATAL_ERROR "the results of one class of one x show \"${absent}\":\n${results}")
    endif()
  endforeach()
  return()
endif()
expect_texts("the results of the tests" ${WORK}/tests.txt "${note}" "${tline}" "${tableline}")
string(REGEX MATCHALL "${computed}" said "${results}")
list(LENGTH said times)
if(NOT times EQUAL 1)
  message(FATAL_ERROR "the results say ${times} times what cannot be computed:\n${results}")
endif()
