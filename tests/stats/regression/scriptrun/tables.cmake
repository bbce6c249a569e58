# The program run end to end: the statistical tables, found only in the
# per-user table folder that start-up fills, are loaded from the menu item
# "Statistic tables"; one Fisher value is asked and shown, another declined,
# and the program quits. The picture of the value is saved under a relative
# name, so it lands in the folder the program started in only when the load
# left the current folder alone.
#
#   cmake -DQUOREL=<program> -DWORK=<empty folder> -P tables.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()
quorel_tables_lines(tables 100 10)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.tabbstat1
# the tables' notice and the sizes notice, then both sizes
${tables}type Feuille3.Texte2 F(6,30)
click Feuille3.Commande1
snap Feuille3 value.png
type Feuille3.Texte2 N
click Feuille3.Commande1
wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt)
if(NOT EXISTS ${WORK}/value.png)
  message(FATAL_ERROR "the value's picture is not in the starting folder: the current folder changed")
endif()
expect_snapshots(value)
if(NOT EXISTS ${WORK}/drives/c/appdata/local/Vemo-Quorel_c3.1.2/stat_tables/fisher95)
  message(FATAL_ERROR "start-up did not fill the per-user table folder")
endif()
# The first place is made for the user, and the search created nothing in it.
if(NOT IS_DIRECTORY ${WORK}/drives/c/pelmord)
  message(FATAL_ERROR "the folder c:\\pelmord was not made")
endif()
file(GLOB created ${WORK}/drives/c/pelmord/*)
if(created)
  message(FATAL_ERROR "files created while looking for the tables: ${created}")
endif()
