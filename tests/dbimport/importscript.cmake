# What the import's script runs share: the run of the program with the
# import's environment, and for the runs to the end the Plot of the set just
# written and the checks of the target folder and of the plot.
include(${CMAKE_CURRENT_LIST_DIR}/../common/scriptrun.cmake)

# Appends to `lines` the Plot on the set in use, from the main window back
# to it, and the end of the program: the plot is saved as ${WORK}/plot.png
# and its texts as ${WORK}/plot.txt.
function(append_plot)
  string(APPEND lines "wait Feuille2
click Feuille2.mnuquore
wait Feuille1
click Feuille1.Image1
# the file option: the set in use
type Feuille3.Texte2 r
click Feuille3.Commande1
box yes
# a plain plot, no tuning (171), no comments
dialog 0
box ok
click Feuille3.Commande1
click Feuille7.Commande1
wait Feuille1(1)
snap Feuille1(1).Image1 ${WORK}/plot.png
text Feuille1(1).Image1 ${WORK}/plot.txt
click Feuille1(1).Image1
box ok
click Feuille3.Commande1
click Feuille2.mnuquit1
")
  set(lines "${lines}" PARENT_SCOPE)
endfunction()

# Runs ${QUOREL} on the script in `lines` with settings, drives and home
# inside ${WORK}, the C locale and the extra environment given; stops the
# test on a script failure or an error ending.
function(run_import)
  file(WRITE ${WORK}/run.txt "${lines}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QUOREL_SCRIPT=${WORK}/run.txt
                          LC_ALL=C.UTF-8 LANG=C.UTF-8 QUOREL_SETTINGS=${WORK}/settings QUOREL_DRIVES=${WORK}/drives
                          HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/home/config XDG_DATA_HOME=${WORK}/home/data
                          XDG_CACHE_HOME=${WORK}/home/cache ${ARGN} ${QUOREL}
                  RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT 60)
  if(err MATCHES "script line")
    message(FATAL_ERROR "the script failed: ${err}")
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the program ended with ${status}: ${err}")
  endif()
endfunction()

# Stops the test unless the folder holds the set alone, with no staging
# folder or member left.
function(expect_alone folder set)
  file(GLOB left RELATIVE ${folder} ${folder}/* ${folder}/.*)
  list(REMOVE_ITEM left . ..)
  if(NOT left STREQUAL "${set}")
    message(FATAL_ERROR "the target folder holds: ${left}")
  endif()
endfunction()

# Stops the test unless the plot shows the title and both default curve
# names, with curve 1 in cyan and curve 2 in navy inside the pale yellow
# frame.
function(expect_two_curves title)
  printed_lines(${WORK}/plot.txt plotted)
  expect_lines("the plot" "${plotted}" "${title}" "curve 1" "curve 2")
  expect_colours("the plot" ${WORK}/plot.png ffffcc 00ffff 000080)
endfunction()
