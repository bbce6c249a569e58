# The selection dialogue driven through the program by a script: Import,
# type 11, the CSV fixture, the radical confirmed; field 1 with the records
# 2 to 5 as x, field 2 as y, then at the summary a criterion on field 3
# (operator 2 and a number) and no other; the question picture after each
# screen equals its expected text; then "fermer" and quit.
# Run with -DQUOREL=<program> -DWORK=<dir> -DEXPECTED=<folder of the texts>.
include(${CMAKE_CURRENT_LIST_DIR}/importscript.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK} ${WORK}/home)
# The forms' fixture with more records, so that a range of 2 to 5 fits.
set(csv "name,price,qty\napple,1.5,3\npear,2.25,7\nplum,0.5,11\nfig,3,2\nkiwi,1.75,9\nlime,0.25,6\n")
file(WRITE ${WORK}/fixture.csv "${csv}")
file(SHA256 ${WORK}/fixture.csv before)
set(screens 01-begin 02-end 03-axis 04-summary 05-field 06-axis 07-summary 08-field 09-operator 10-term 11-more
    12-closing)
import_opening(11)
string(APPEND lines "dialog ${WORK}/fixture.csv
click Feuille4.Commande1
click Feuille4.sélectionner
text Feuille4.Image1 ${WORK}/01-begin.txt
type Feuille4.Texte1 2
click Feuille4.Commande1
text Feuille4.Image1 ${WORK}/02-end.txt
type Feuille4.Texte1 5
click Feuille4.Commande1
text Feuille4.Image1 ${WORK}/03-axis.txt
type Feuille4.Texte1 x
click Feuille4.Commande1
text Feuille4.Image1 ${WORK}/04-summary.txt
click Feuille4.suivant
text Feuille4.Image1 ${WORK}/05-field.txt
click Feuille4.sélectionner
text Feuille4.Image1 ${WORK}/06-axis.txt
type Feuille4.Texte1 y
click Feuille4.Commande1
text Feuille4.Image1 ${WORK}/07-summary.txt
click Feuille4.suivant
text Feuille4.Image1 ${WORK}/08-field.txt
click Feuille4.critère
text Feuille4.Image1 ${WORK}/09-operator.txt
type Feuille4.Texte1 2
click Feuille4.Commande1
text Feuille4.Image1 ${WORK}/10-term.txt
type Feuille4.Texte1 5
click Feuille4.Commande1
text Feuille4.Image1 ${WORK}/11-more.txt
type Feuille4.Texte1 n
click Feuille4.Commande1
text Feuille4.Image1 ${WORK}/12-closing.txt
click Feuille4.Commande3
wait Feuille2
click Feuille2.mnuquit1
")
# The C locale fixes the short-date form, and with it the date hint shown.
run_import()
foreach(screen ${screens})
  if(NOT EXISTS ${WORK}/${screen}.txt)
    message(FATAL_ERROR "${screen}.txt was not written")
  endif()
  file(READ ${WORK}/${screen}.txt got)
  file(READ ${EXPECTED}/${screen}.txt expected)
  if(NOT got STREQUAL expected)
    message(FATAL_ERROR "${screen}: expected\n${expected}\ngot\n${got}")
  endif()
endforeach()
file(SHA256 ${WORK}/fixture.csv after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the fixture was changed")
endif()
