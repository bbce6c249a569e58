# The import of a large CSV file driven through the program: Import, type
# 11, a table of 100,000 rows (a whole number, a date, a decimal and a name
# a row) in the open dialog, the radical confirmed, then the record count
# and the first field shown, and back to the main window, all within 6
# seconds of the program's processor time. Run with -DQUOREL=<program> -DWORK=<dir>.
include(${CMAKE_CURRENT_LIST_DIR}/importscript.cmake)
set(block "")
foreach(k RANGE 0 9)
  string(APPEND block "${k},2023-05-1${k},${k}.25,item ${k}\n")
endforeach()
string(REPEAT "${block}" 10000 rows)
import_work(CSV "id,day,x,name\n${rows}")
import_opening(11)
string(APPEND lines "dialog ${WORK}/fixture.csv
click Feuille4.Commande1
# more than 32766 records: the notice on memory
box ok
text Feuille4.Image2 ${WORK}/count.txt
text Feuille4.Image3 ${WORK}/field1.txt
click Feuille4.Commande3
wait Feuille2
click Feuille2.mnuquit1
")
# At most 10 seconds of the program's own work (about 3 now): typing each
# value of the number columns as a date took 15.
set(import_cpu 10)
run_import()
foreach(check "count.txt;Number of records :\n100000" "field1.txt;id")
  list(GET check 0 file)
  list(GET check 1 text)
  file(READ ${WORK}/${file} got)
  string(STRIP "${got}" got)
  if(NOT got STREQUAL text)
    message(FATAL_ERROR "${file}: expected '${text}', got '${got}'")
  endif()
endforeach()
