# A date criterion given as a day number, through the grid in English (LANG
# A) or in French (LANG F): a set of six dates, 1 to 6 May 1990; the date
# frame turns 3/5/1990 into its day number 726605, which the criterion
# dialog takes as the x low bound (beyond the 16-bit integer part, so kept
# as split elements) with the operator ">=": the search finds the four
# records from 3 May on.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DLANG=<A|F> -DWORK=<empty folder> -P daycriterion.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
if(LANG STREQUAL "F")
  file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")
  set(item mnuvisual)
  set(quit mnuquit)
  set(found "nbr pts trouvés=4")
else()
  set(item mnuvisual1)
  set(quit mnuquit1)
  set(found "nbr pts found=4")
endif()
set(points "")
foreach(day RANGE 1 6)
  string(APPEND points "1990-05-0${day} ${day}\n")
endforeach()
quorel_mkxy("title dates\nxdates O\ncurve days\n${points}" ${WORK}/set.xy)

quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt "${starting}click Feuille2.${item}
# message 344, an existing set
box ok
box yes
dialog ${WORK}/set.xy
wait Feuille8
# the date frame: 3/5/1990 to its day number
type Feuille8.Combo1 3
type Feuille8.Combo2 5
type Feuille8.Text1 1990
click Feuille8.Commande9
text Feuille8.Text2 ${WORK}/daynumber.txt
click Feuille8.Commande15
type sboxs.Text1 726605
choose sboxs.Combo1 >=
click sboxs.commande1
text Feuille8.Text4 ${WORK}/report.txt
click Feuille8.Commande3
wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt TIMEOUT 120)

expect_texts("the date frame" ${WORK}/daynumber.txt "726605")
expect_texts("the search report" ${WORK}/report.txt "${found}")
