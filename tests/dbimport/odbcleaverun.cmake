# Every question of the ODBC road can be left: the import is then over, and
# File > Quit ends the program at once, with no question of the import asked
# again. CASE says where the road is left:
#   dsn      Cancel at the data source name;
#   unknown  a name unixODBC does not know, its refusal answered;
#   table    Cancel at the table's name;
#   folder   Cancel at the folder of the set, after a whole selection (the
#            folder is not made, and nothing is written);
#   font     Cancel at the criteria form's font: the proposed font is
#            kept and the road goes on, to be left at the data source name;
#   dsnquit, tablequit
#            the close box of the data source name or of the table's name,
#            then Yes to leaving the program: it ends with no error box.
# Skipped when the ODBC drivers are not installed.
# Run with -DQUOREL=<program> -DSQLITEFILE=<maker of SQLite files>
# -DWORK=<dir> -DCASE=<case>.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/importscript.cmake)
import_work()
odbc_source("create table pts (id integer, price double, qty integer)
insert into pts values (1, 6, 2)
insert into pts values (2, 7, 5)
")
set(out ${WORK}/out)

if(CASE STREQUAL "dsn")
  import_opening(12)
  string(APPEND lines "click feuille13.commande2\n")
elseif(CASE STREQUAL "font")
  import_opening(12)
  string(REPLACE "dialog ok" "dialog cancel" lines "${lines}")
  string(APPEND lines "click feuille13.commande2\n")
elseif(CASE STREQUAL "unknown")
  import_opening(12)
  string(APPEND lines "type feuille13.Text2 nosuchsource
click feuille13.commande1
# the source could not be opened
box ok
")
elseif(CASE STREQUAL "table")
  import_opening(12)
  string(APPEND lines "type feuille13.Text2 quoreltest
click feuille13.commande1
click feuille13.commande2
")
elseif(CASE STREQUAL "folder")
  browser_opening()
  string(APPEND lines "click Feuille10.suivant
click Feuille10.sélectionner
")
  reply(1)
  reply(2)
  reply(x)
  string(APPEND lines "click Feuille10.suivant
click Feuille10.sélectionner
")
  reply(y)
  string(APPEND lines "click Feuille10.finselect
type feuille13.Text2 ${out}
click feuille13.commande2
")
elseif(CASE STREQUAL "dsnquit")
  import_opening(12)
  string(APPEND lines "close feuille13
box yes
")
elseif(CASE STREQUAL "tablequit")
  import_opening(12)
  string(APPEND lines "type feuille13.Text2 quoreltest
click feuille13.commande1
close feuille13
box yes
")
else()
  message(FATAL_ERROR "no case ${CASE}")
endif()
if(NOT CASE MATCHES "quit$")
  string(APPEND lines "wait Feuille2
click Feuille2.mnuquit1
")
endif()
run_import(${odbcenv})

if(EXISTS ${out})
  message(FATAL_ERROR "the road left at the folder made ${out}")
endif()
file(GLOB left RELATIVE ${WORK} ${WORK}/* ${WORK}/.*)
list(REMOVE_ITEM left . .. home settings drives run.txt table.sql source.db odbcinst.ini odbc.ini)
if(left)
  message(FATAL_ERROR "the road left beside the source: ${left}")
endif()
