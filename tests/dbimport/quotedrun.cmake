# A field whose name holds a double quote, imported to the end through the
# criteria form: a CSV file whose header names the field diamètre 5" (a
# quote inside an unquoted name), then Import, type 11, the file, the
# radical confirmed; diamètre 5" (every record) as x of curve 1 and as the
# primary key, the criterion diamètre 5" > 5 and no other, qty as y,
# "finselect", the writer's questions with their defaults; then the new set
# shown in the grid. The form names the field as the file does, the
# criterion runs on it, and the points are the records that meet it.
# Run with -DQUOREL=<program> -DWORK=<dir>.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/importscript.cmake)
import_work(CSV "name,diamètre 5\",qty\napple,6,2\npear,7,5\nplum,8,3\nfig,2,1\nkiwi,9,4\nlime,3,3\n")
set(out ${WORK}/out)
import_opening(11)
string(APPEND lines "dialog ${WORK}/fixture.csv
click Feuille4.Commande1
# diamètre 5\" as x of curve 1, over every record
click Feuille4.suivant
text Feuille4.Image3 ${WORK}/name.txt
text Feuille4.Image2 ${WORK}/field.txt
click Feuille4.sélectionner
click Feuille4.Commande1
click Feuille4.Commande1
type Feuille4.Texte1 x
click Feuille4.Commande1
click Feuille4.cleprim
box ok
# diamètre 5\" > 5, no other criterion
click Feuille4.critère
type Feuille4.Texte1 2
click Feuille4.Commande1
type Feuille4.Texte1 5
click Feuille4.Commande1
type Feuille4.Texte1 n
click Feuille4.Commande1
text Feuille4.Image1 ${WORK}/closing.txt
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
writer_lines(Feuille4 6 "quoted name" 1)
append_grid()
run_import()

expect_texts("the field's name" ${WORK}/name.txt "diamètre 5\"")
expect_texts("the closing screen" ${WORK}/closing.txt "diamètre 5\">5")
grid_points(${WORK}/grid.txt points)
if(NOT points STREQUAL "6 2;7 5;8 3;9 4")
  message(FATAL_ERROR "the imported points are \"${points}\", not those of diamètre 5\">5")
endif()
