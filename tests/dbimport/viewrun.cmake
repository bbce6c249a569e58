# A view of an SQLite data source imported through ODBC on the browser form,
# as a table is: Import, type 12, the data source, the view v_odd (the
# records of odd id) as the table, the radical confirmed; price as x of
# curve 1 over its records 1 to 3 and qty as y; "finselect", the target
# folder and the writer's questions with their defaults; then Quit. The
# view is taken at once (no "(not available)" box: the driver stops at any
# box it was not told of), and the set holds its three records. CASE
# criterion also chooses the key id and the criterion price > 6 on price:
# the finds query the view, and the set holds its two records that meet it.
# LANG F runs it in French. Skipped when the ODBC drivers are not installed.
# Run with -DQUOREL=<program> -DSQLITEFILE=<maker of SQLite files>
# -DWORK=<dir> -DLANG=<A|F> [-DCASE=criterion].
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/importscript.cmake)
quorel_menus(${LANG})
import_work()
odbc_source("create table pts (id integer, price double, qty integer)
insert into pts values (1, 6, 2)
insert into pts values (2, 7, 5)
insert into pts values (3, 8, 3)
insert into pts values (4, 2, 1)
insert into pts values (5, 9, 4)
create view v_odd as select * from pts where id % 2 = 1
")
set(out ${WORK}/out)

import_opening(12 ${LANG})
string(APPEND lines "type feuille13.Text2 quoreltest
click feuille13.commande1
type feuille13.Text2 v_odd
click feuille13.commande1
# the radical v_odd confirmed
click Feuille10.commande1
# price as x of curve 1, over the view's records
click Feuille10.suivant
click Feuille10.sélectionner
")
reply(1)
reply(3)
reply(x)
set(records 3)
if(CASE STREQUAL "criterion")
  string(APPEND lines "# the key on id, then price > 6
click Feuille10.précédent
click Feuille10.cléprim
box ok
click Feuille10.suivant
click Feuille10.critère
")
  reply(2)
  reply(6)
  # no other criterion
  reply(n)
  set(records 2)
endif()
string(APPEND lines "# qty as y
click Feuille10.suivant
click Feuille10.sélectionner
")
reply(y)
string(APPEND lines "click Feuille10.finselect
type feuille13.Text2 ${out}
click feuille13.commande1
box ok
")
# No dates: the x field is a number.
reply(n)
writer_lines(Feuille10 5 "the view" 2)
string(APPEND lines "wait Feuille2
click Feuille2.${quit}
")
run_import(${odbcenv})

expect_alone(${out} v_odd.xy)
# One curve of the view's records that the selection takes.
file(READ ${out}/v_odd.xy points OFFSET 103 LIMIT 4 HEX)
if(NOT points STREQUAL "0${records}000000")
  message(FATAL_ERROR "the set's curve holds the points ${points}, not the view's ${records} records")
endif()
