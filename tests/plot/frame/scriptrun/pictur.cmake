# The program run end to end: the command "pictur" from the main window's
# menu with no graph drawn answers message 109, and the main window is back
# for the quit that follows.
#
#   cmake -DQUOREL=<program> -DWORK=<empty folder> -P pictur.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.mnupict1
box ok
wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt)
