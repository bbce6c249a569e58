# The program run end to end: the command "pictur" from the main window's
# menu with no graph drawn answers message 109, and the main window is back
# for the quit that follows.
#
#   cmake -DQUOREL=<program> -DWORK=<empty folder> -P pictur.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/drives ${WORK}/config ${WORK}/home)
file(WRITE ${WORK}/script.txt
"# the first-use notice of the main window
box ok
wait Feuille2
click Feuille2.mnupict1
box ok
wait Feuille2
click Feuille2.mnuquit1
")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
    QT_QPA_PLATFORM=offscreen QUOREL_SCRIPT=${WORK}/script.txt QUOREL_DRIVES=${WORK}/drives
    XDG_CONFIG_HOME=${WORK}/config HOME=${WORK}/home
    ${QUOREL}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorel ended with ${status}: ${out} ${err}")
endif()
