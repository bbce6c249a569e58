# The selection dialogue driven through the program by a script: Import,
# type 11, the CSV fixture, the radical confirmed; field 1 with the records
# 2 to 5 as x, field 2 as y, then at the summary a criterion on field 3
# (operator 2 and a number) and no other; the question picture after each
# screen equals its expected text; then "fermer" and quit.
# Run with -DQUOREL=<program> -DWORK=<dir> -DEXPECTED=<folder of the texts>.
include(${CMAKE_CURRENT_LIST_DIR}/importscript.cmake)
import_work(CSV "${import_sixrecords}")
file(SHA256 ${WORK}/fixture.csv before)
set(screens 01-begin 02-end 03-axis 04-summary 05-field 06-axis 07-summary 08-field 09-operator 10-term 11-more
    12-closing)
# Appends to `lines` the question picture saved as <screen>.txt, then its
# answer: <text> typed and confirmed, or a click of the form's <button>.
function(typed screen text)
  string(APPEND lines "text Feuille4.Image1 ${WORK}/${screen}.txt\ntype Feuille4.Texte1 ${text}\nclick Feuille4.Commande1\n")
  set(lines "${lines}" PARENT_SCOPE)
endfunction()
function(clicked screen button)
  string(APPEND lines "text Feuille4.Image1 ${WORK}/${screen}.txt\nclick Feuille4.${button}\n")
  set(lines "${lines}" PARENT_SCOPE)
endfunction()

import_opening(11)
string(APPEND lines "dialog ${WORK}/fixture.csv
click Feuille4.Commande1
click Feuille4.sélectionner
")
typed(01-begin 2)
typed(02-end 5)
typed(03-axis x)
clicked(04-summary suivant)
clicked(05-field sélectionner)
typed(06-axis y)
clicked(07-summary suivant)
clicked(08-field critère)
typed(09-operator 2)
typed(10-term 5)
typed(11-more n)
clicked(12-closing Commande3)
string(APPEND lines "wait Feuille2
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
