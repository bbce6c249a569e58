# An import through the browser form is over once it has written its set:
# File > Quit then ends the program at once, with no question of the
# writing asked again. Import, type 12, the table of an SQLite data source,
# the radical confirmed; price (records 1 to 6) as x of curve 1 and qty as
# y; "finselect", the target folder and the writer's questions with their
# defaults; then Quit. LANG F runs it in French. Skipped when the ODBC
# drivers are not installed.
# Run with -DQUOREL=<program> -DSQLITEFILE=<maker of SQLite files>
# -DWORK=<dir> -DLANG=<A|F>.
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
insert into pts values (6, 3, 3)
")
set(out ${WORK}/out)
# What an import killed part-way left in the target folder: its staging
# folder, which the next import into that folder removes.
file(WRITE ${out}/.quorel-import-Ab12Cd/pts.xy "what a killed import left")

browser_opening(${LANG})
string(APPEND lines "# price as x of curve 1, over every record
click Feuille10.suivant
click Feuille10.sélectionner
")
reply(1)
reply(6)
reply(x)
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
writer_lines(Feuille10 5 "quit after" 2)
string(APPEND lines "wait Feuille2
click Feuille2.${quit}
")
run_import(${odbcenv})

expect_alone(${out} pts.xy)
