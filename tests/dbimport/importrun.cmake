# The import driven through the program by a script: Import, the warning,
# type 11, a CSV fixture in the open dialog, the radical confirmed, the
# record count and the fields in order, a sort answered "n", then "fermer"
# back to the main window and quit. A home of its own makes every run the
# program's first, with its one first-use notice. Run with -DQUOREL=<program> -DWORK=<dir>.
include(${CMAKE_CURRENT_LIST_DIR}/importscript.cmake)
import_work(CSV "name,price,qty\napple,1.5,3\npear,2.25,7\nplum,0.5,11\n")
file(SHA256 ${WORK}/fixture.csv before)
import_opening(11)
string(APPEND lines "dialog ${WORK}/fixture.csv
click Feuille4.Commande1
text Feuille4.Image2 ${WORK}/count.txt
text Feuille4.Image3 ${WORK}/field1.txt
click Feuille4.suivant
text Feuille4.Image3 ${WORK}/field2.txt
click Feuille4.suivant
text Feuille4.Image3 ${WORK}/field3.txt
click Feuille4.précédent
text Feuille4.Image3 ${WORK}/field4.txt
click Feuille4.classement
type Feuille4.Texte1 n
click Feuille4.Commande1
text Feuille4.Image3 ${WORK}/sorted.txt
click Feuille4.Commande3
wait Feuille2
click Feuille2.mnuquit1
")
# The source is still open when the program quits: it must end cleanly.
run_import()
function(expect file text)
  if(NOT EXISTS ${WORK}/${file})
    message(FATAL_ERROR "${file} was not written")
  endif()
  file(READ ${WORK}/${file} got)
  string(STRIP "${got}" got)
  if(NOT got STREQUAL text)
    message(FATAL_ERROR "${file}: expected '${text}', got '${got}'")
  endif()
endfunction()
expect(count.txt "Number of records :\n3")
expect(field1.txt "name")
expect(field2.txt "price")
expect(field3.txt "qty")
expect(field4.txt "price")
expect(sorted.txt "price")
file(SHA256 ${WORK}/fixture.csv after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the fixture was changed")
endif()
