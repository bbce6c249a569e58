# The fault run's kill (QUOREL_KILL_AFTER_MS) on a program that holds a data
# set open and waits in its plot window: the script opens a demonstration set,
# plots it, snaps the plot and then sleeps far longer than the run may last.
# The program must die by SIGKILL at the given time, neither before it reached
# the plot window (the snap is there) nor after the run's time-out. With
# STOPPED the program is also stopped by job control (SIGSTOP) once it shows
# its plot: no thread of it runs any more, and the kill must come all the same.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DWORK=<empty folder> [-DLANG=<A|F>]
#         [-DSTOPPED=ON] -P killafter.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})
# Long enough for the plot to show on a loaded machine.
set(delay 8000)
set(picture ${WORK}/plot.png)

quorel_open_lines(opening ${data} LANG ${LANG})
quorel_plotstart_lines(plotting LANG ${LANG})
file(WRITE ${WORK}/script.txt
"${opening}${plotting}click Feuille7.Commande1
wait Feuille1(1)
snap Feuille1(1).Image1 ${picture}
sleep 600000
")

# The program runs under a shell that can stop it and that says how it
# ended: 128 + 9 when a SIGKILL ended it. It runs in a session of its own: a
# stopped process in the test's own process group would get the SIGHUP the
# system sends a stopped group that no shell controls.
set(stop "")
if(STOPPED)
  set(stop "while [ ! -f \"${picture}\" ] && kill -0 $pid 2>/dev/null; do sleep 0.1; done; kill -STOP $pid; ")
endif()
string(TIMESTAMP started "%s" UTC)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
    QT_QPA_PLATFORM=offscreen QUOREL_SCRIPT=${WORK}/script.txt QUOREL_DRIVES=${WORK}/drives
    XDG_CONFIG_HOME=${WORK}/config HOME=${WORK}/home QUOREL_KILL_AFTER_MS=${delay}
    sh -c "setsid \"$0\" & pid=$!; echo $pid > pid; ${stop}wait $pid; echo \"ended $?\"" ${QUOREL}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 60)
string(TIMESTAMP ended "%s" UTC)
math(EXPR took "${ended} - ${started}")

if(NOT status EQUAL 0)
  # A program the kill missed must not outlive its test, stopped or not.
  execute_process(COMMAND sh -c "kill -KILL $(cat pid)" WORKING_DIRECTORY ${WORK})
  message(FATAL_ERROR "the run did not end by itself (${status}) after ${took} s: ${out} ${err}")
endif()
if(NOT out MATCHES "ended 137")
  message(FATAL_ERROR "the program was not killed by SIGKILL: ${out} ${err}")
endif()
if(NOT EXISTS ${picture})
  message(FATAL_ERROR "the program was killed before it showed its plot: ${err}")
endif()
# Whole seconds of the clock: the kill at 8 s is at least 7 s after the start.
if(took LESS 7)
  message(FATAL_ERROR "the program was killed after ${took} s, before ${delay} ms")
endif()
