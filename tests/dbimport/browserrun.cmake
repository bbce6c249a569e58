# The writerun table with a key and a date column, in an SQLite file that the
# run's own unixODBC files name as the data source "quoreltest", imported on
# the browser form to the end: Import, type 12, the data source and the
# table, the radical confirmed; curve 1 takes the date as x
# and qty as y over records 1 to 6, curve 2 the date as x and price as y
# under the criterion qty > 5 (four records), keyed on id; "fin sélect", the target
# folder, the writer's questions with their defaults but the title (no
# dates question: the x fields are dates already), then Plot on the new
# set: both curves inside the frame with their default names, the set alone
# in the target folder. Skipped when the ODBC drivers are not installed.
# Run with -DQUOREL=<program> -DPIXELS=<pixel checker> -DSQLITEFILE=<maker
# of SQLite files> -DWORK=<dir>.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/importscript.cmake)
import_work()
odbc_source("create table pts (id integer, name text, price double, qty integer, day date)
insert into pts values (1, 'apple', 1.5, 3, '2024-01-01')
insert into pts values (2, 'pear', 2.25, 7, '2024-01-02')
insert into pts values (3, 'plum', 0.5, 11, '2024-01-03')
insert into pts values (4, 'fig', 3, 2, '2024-01-04')
insert into pts values (5, 'kiwi', 1.75, 9, '2024-01-05')
insert into pts values (6, 'lime', 0.25, 6, '2024-01-06')
")
set(out ${WORK}/out)

# The field on display moved by the steps (suivant forwards, précédent
# back), then sélectionner on it.
function(press moves)
  foreach(move ${moves})
    string(APPEND lines "click Feuille10.${move}\n")
  endforeach()
  string(APPEND lines "click Feuille10.sélectionner\n")
  set(lines "${lines}" PARENT_SCOPE)
endfunction()

browser_opening()
# Curve 1: the date over records 1 to 6 as x, qty as y.
press("suivant;suivant;suivant;suivant")
reply(1)
reply(6)
reply(x)
press("précédent")
reply(y)
# Curve 2: the date as x, price as y, then the criterion qty > 5.
press("suivant")
reply(1)
reply(6)
reply(x)
press("précédent;précédent")
reply(y)
# The key on id, which a criterion needs, then the criterion on qty.
string(APPEND lines "click Feuille10.précédent
click Feuille10.précédent
click Feuille10.cléprim
box ok
click Feuille10.suivant
click Feuille10.suivant
click Feuille10.suivant
click Feuille10.critère
")
reply(2)
reply(5)
reply(n)
string(APPEND lines "click Feuille10.finselect
type feuille13.Text2 ${out}
click feuille13.commande1
box ok
")
writer_lines(Feuille10 5 "browsed pairs" 3)
append_plot()
run_import(${odbcenv})

# The set, named after the table, alone in its folder.
expect_alone(${out} pts.xy)

# The main file: two curves, the x values dates, six points for the range
# and four for the criterion.
function(expect_bytes what offset length hex)
  file(READ ${out}/pts.xy got OFFSET ${offset} LIMIT ${length} HEX)
  if(NOT got STREQUAL hex)
    message(FATAL_ERROR "${what}: expected ${hex}, got ${got}")
  endif()
endfunction()
expect_bytes("the number of curves" 5 2 0200)
expect_bytes("the x dates flag" 10 1 4f)
expect_bytes("the points of curve 1" 103 4 06000000)
expect_bytes("the points of curve 2" 165 4 04000000)

expect_two_curves("browsed pairs")
