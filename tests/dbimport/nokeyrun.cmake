# A criterion through the criteria form with no primary key chosen, imported
# to the end: Import, type 11, the CSV fixture, the radical confirmed; price
# (records 1 to 6) as x of curve 1, the criterion price > 5, no other; qty
# as y, "finselect", the writer's questions with their defaults; then the
# new set shown in the grid. No key is needed: the records that meet the
# criterion are its points, and no box of an error comes (the driver stops
# at any box it was not told of).
# With -DLANGUAGE=fr the program runs in French.
# Run with -DQUOREL=<program> -DWORK=<dir> [-DLANGUAGE=fr].
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/importscript.cmake)
import_work(CSV "name,price,qty\napple,6,2\npear,7,5\nplum,8,3\nfig,2,1\nkiwi,9,4\nlime,3,3\n")
set(out ${WORK}/out)
if(LANGUAGE STREQUAL "fr")
  file(WRITE ${WORK}/settings "2=0,fra\n")
endif()
import_opening(11)
string(APPEND lines "dialog ${WORK}/fixture.csv
click Feuille4.Commande1
# price as x of curve 1, over every record
click Feuille4.suivant
click Feuille4.sélectionner
click Feuille4.Commande1
click Feuille4.Commande1
type Feuille4.Texte1 x
click Feuille4.Commande1
# price > 5, no key chosen, no other criterion
click Feuille4.critère
type Feuille4.Texte1 2
click Feuille4.Commande1
type Feuille4.Texte1 5
click Feuille4.Commande1
type Feuille4.Texte1 n
click Feuille4.Commande1
# qty as y
click Feuille4.suivant
click Feuille4.sélectionner
type Feuille4.Texte1 y
click Feuille4.Commande1
click Feuille4.finselect
type feuille13.Text2 ${out}
click feuille13.commande1
# the finds may take a while
box ok
# the abscissae are no dates; message 461
type Feuille4.Texte1 n
click Feuille4.Commande1
")
writer_lines(Feuille4 6 "no key" 1)
append_grid()
run_import()

grid_points(${WORK}/grid.txt points)
if(NOT points STREQUAL "6 2;7 5;8 3;9 4")
  message(FATAL_ERROR "the imported points are \"${points}\", not those of price>5")
endif()
