# The program run end to end: the command "pictur" from the main window's
# menu with no graph drawn answers message 109, and the main window is back
# for the quit that follows.
#
#   cmake -DQUOREL=<program> -DWORK=<empty folder> -P pictur.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()
file(WRITE ${WORK}/script.txt
"# the first-use notice of the main window
box ok
wait Feuille2
click Feuille2.mnupict1
box ok
wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt)
