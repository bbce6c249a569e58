# A criterion that matches nothing, applied after one that matched, on a set
# of 2,100 records (more than a page, so the grid's row 0 holds a record and
# the titles stand in the labels): the grid opened, a search for the
# ordinates above 5, "appliquer", "restaurer", then a search for the
# ordinates above 100 (none) and "appliquer". The grid then shows no
# record: every row is blank, row 0 included.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DWORK=<empty folder> -P nomatch.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
set(points "")
foreach(k RANGE 1 2100)
  math(EXPR y "${k} % 10")
  string(APPEND points "${k} ${y}\n")
endforeach()
quorel_mkxy("title many records\ncurve one\n${points}" ${WORK}/set.xy)

quorel_grid_lines(opengrid ${WORK}/set.xy)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt "${starting}${opengrid}click Feuille8.Commande15
type sboxs.Text2 5
choose sboxs.Combo2 >
click sboxs.commande1
click Feuille8.Commande16
idle
click Feuille8.Commande17
idle
click Feuille8.Commande15
type sboxs.Text2 100
choose sboxs.Combo2 >
click sboxs.commande1
text Feuille8.Text4 ${WORK}/report.txt
click Feuille8.Commande16
idle
text Feuille8.Grid1 ${WORK}/nomatch.txt
click Feuille8.Commande17
idle
click Feuille8.Commande3
wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt TIMEOUT 120)

expect_texts("the search report" ${WORK}/report.txt "nbr pts found=0")
file(STRINGS ${WORK}/nomatch.txt rows)
foreach(row IN LISTS rows)
  if(row MATCHES "^[0-9]+\t")
    message(FATAL_ERROR "the grid of no match shows the record \"${row}\"")
  endif()
endforeach()
