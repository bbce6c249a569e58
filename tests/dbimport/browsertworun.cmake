# Two criteria on two fields through the browser form, imported to the end:
# Import, type 12, the table of an SQLite data source, the radical
# confirmed; price (records 1 to 6) as x of curve 1, the key on id, the
# criterion price > 5 given on price, Yes to another criterion, a move to
# qty and there the criterion qty <= 3, no third one; qty as y,
# "finselect", the writer's questions with their defaults; then the new set
# shown in the grid. Only the records that meet both criteria, "price>5 and
# qty<=3", are its points. Skipped when the ODBC drivers are not installed.
# Run with -DQUOREL=<program> -DSQLITEFILE=<maker of SQLite files> -DWORK=<dir>.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/importscript.cmake)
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

browser_opening()
string(APPEND lines "# price as x of curve 1, over every record
click Feuille10.suivant
click Feuille10.sélectionner
")
reply(1)
reply(6)
reply(x)
string(APPEND lines "# the key on id, which a criterion needs
click Feuille10.précédent
click Feuille10.cléprim
box ok
# price > 5
click Feuille10.suivant
click Feuille10.critère
")
reply(2)
reply(5)
string(APPEND lines "text Feuille10.image1 ${WORK}/more.txt\n")
reply(o)
string(APPEND lines "# another criterion, on the next field: qty <= 3
text Feuille10.image1 ${WORK}/again.txt
click Feuille10.suivant
text Feuille10.image1 ${WORK}/moved.txt
click Feuille10.critère
")
reply(5)
reply(3)
reply(n)
string(APPEND lines "text Feuille10.image1 ${WORK}/closing.txt
# qty as y
click Feuille10.sélectionner
")
reply(y)
string(APPEND lines "click Feuille10.finselect
type feuille13.Text2 ${out}
click feuille13.commande1
box ok
")
reply(n)
writer_lines(Feuille10 5 "two criteria" 2)
append_grid()
run_import(${odbcenv})

expect_two_criteria("Is there another criterium to add ?" "\"price\" > 5" "\"price\" > 5 and \"qty\"<=3")
