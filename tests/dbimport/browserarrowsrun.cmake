# The arrows of the browser form's data control move the record line
# through the records, and its caption is the data set's title. Import,
# type 12, the table of an SQLite data source, the radical confirmed: the
# record line shows the last record; first, next twice, previous and last
# each move it; then "fermer" and Quit. The form's picture is kept as
# ${WORK}/browser.png. LANG F runs it in French. Skipped when the ODBC
# drivers are not installed.
# Run with -DQUOREL=<program> -DSQLITEFILE=<maker of SQLite files>
# -DWORK=<dir> -DLANG=<A|F>.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/importscript.cmake)
quorel_menus(${LANG})
import_work()
odbc_source("create table pts (id integer, price double)
insert into pts values (11, 6)
insert into pts values (12, 7)
insert into pts values (13, 8)
insert into pts values (14, 2)
")

browser_opening(${LANG})
string(APPEND lines "text Feuille10.Texte1 ${WORK}/opened.txt
snap Feuille10 ${WORK}/browser.png
")
set(moves "0 first" "2 next" "2 next2" "1 previous" "3 last")
foreach(move ${moves})
  string(REPLACE " " ";" move "${move}")
  list(GET move 0 arrow)
  list(GET move 1 name)
  string(APPEND lines "click Feuille10.Adodc1Arrow(${arrow})\ntext Feuille10.Texte1 ${WORK}/${name}.txt\n")
endforeach()
string(APPEND lines "click Feuille10.commande3
wait Feuille2
click Feuille2.${quit}
")
run_import(${odbcenv})

if(LANG STREQUAL "F")
  set(record "enregistrement n°")
else()
  set(record "record n°")
endif()
# The record line: the field on display (id), its value, the record number.
function(expect_record name value number)
  file(READ ${WORK}/${name}.txt shown)
  string(REGEX REPLACE "[\r\n]+" " " shown "${shown}")
  string(STRIP "${shown}" shown)
  if(NOT shown MATCHES "^id ${value} +${record} *${number}$")
    message(FATAL_ERROR "after ${name} the record line reads \"${shown}\", not record ${number} (id ${value})")
  endif()
endfunction()
expect_record(first 11 1)
expect_record(next 12 2)
expect_record(next2 13 3)
expect_record(previous 12 2)
expect_record(last 14 4)
