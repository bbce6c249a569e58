# Run A of the scenarios of two programs on one set: it opens the set at
# ${data}, types <newtitle> in the modification program and waits at the
# update question, the title in its members only; then it writes the title
# and quits, and <after> (script lines) answers what its quit shows. It runs
# in the background; the scenario stops it there (SIGSTOP) to act beside
# it, and lets it go on.
#
#   pausedrun_start(<newtitle> <after> [OPENED])
#                                         run A started, and stopped at the
#                                         update question (with OPENED, at
#                                         the main window once the set is
#                                         open, before the modification
#                                         program); its pid in pid
#   pausedrun_beside(<script> [ENV ...])  run B on <script> while A is
#                                         stopped, then A let go on; B's
#                                         failure in failure (A killed then)
#   pausedrun_end()                       once the scenario let run A go on
#                                         (kill -CONT ${pid}), its end awaited
#                                         and checked
#   pausedrun_expect_kept(<newtitle>)     A's title in the set at ${data},
#                                         the set whole, and nothing of ours
#                                         beside it (members of ${title})

function(pausedrun_start newtitle after)
  cmake_parse_arguments(PARSE_ARGV 2 paused "OPENED" "" "")
  quorel_open_lines(opening ${data} LANG ${LANG})
  quorel_edit_lines(edit)
  # Its wait at the pause outlasts the time the scenario takes to stop it,
  # and its lines wait long enough for a stop of any length.
  if(paused_OPENED)
    string(APPEND opening "wait Feuille2\ntext Feuille2 ${WORK}/reached.txt\nsleep 5000\n")
    quorel_param_lines(retitle 22 "${newtitle}")
  else()
    quorel_param_lines(retitle 22 "${newtitle}"
      BEFORE_UPDATE "text Feuille3.RichText1p ${WORK}/reached.txt\nsleep 5000\n")
  endif()
  file(WRITE ${WORK}/a.txt "${opening}${edit}${retitle}click Feuille2.${quit}\n${after}")
  set(env env QT_QPA_PLATFORM=offscreen QUOREL_SCRIPT=${WORK}/a.txt QUOREL_SCRIPT_WAIT_MS=120000
      QUOREL_DRIVES=${WORK}/drives XDG_CONFIG_HOME=${WORK}/config HOME=${WORK}/home ${QUOREL})
  list(JOIN env " " env)
  execute_process(COMMAND sh -c
    "(${env} > ${WORK}/a.out 2> ${WORK}/a.err & echo $! > ${WORK}/a.pid; wait $!; echo $? > ${WORK}/a.rc) < /dev/null > /dev/null 2>&1 &"
    WORKING_DIRECTORY ${WORK})
  pausedrun_await(${WORK}/reached.txt 120 "the pause")
  file(READ ${WORK}/a.pid found)
  string(STRIP "${found}" found)
  execute_process(COMMAND kill -STOP ${found})
  set(pid ${found} PARENT_SCOPE)
endfunction()

# Polls for <file> for up to <seconds>; stops the test when run A ended
# first.
function(pausedrun_await file seconds what)
  math(EXPR turns "${seconds} * 5 * ${TIME_SCALE}")
  foreach(turn RANGE ${turns})
    if(EXISTS ${file})
      return()
    endif()
    if(EXISTS ${WORK}/a.rc AND NOT file STREQUAL "${WORK}/a.rc")
      file(READ ${WORK}/a.err err)
      message(FATAL_ERROR "run A ended before ${what}: ${err}")
    endif()
    execute_process(COMMAND sleep 0.2)
  endforeach()
  message(FATAL_ERROR "${what} did not come within ${seconds} seconds")
endfunction()

function(pausedrun_end)
  pausedrun_await(${WORK}/a.rc 120 "run A's end")
  file(READ ${WORK}/a.rc status)
  file(READ ${WORK}/a.err err)
  string(STRIP "${status}" status)
  if(NOT status EQUAL 0 OR err MATCHES "script line")
    message(FATAL_ERROR "run A ended with ${status}: ${err}")
  endif()
endfunction()

function(pausedrun_beside script)
  quorel_run(${script} ASWRITTEN FAILURE failure TIMEOUT 120 ${ARGN})
  execute_process(COMMAND kill -CONT ${pid})
  if(NOT failure STREQUAL "")
    execute_process(COMMAND kill -KILL ${pid})
  endif()
  set(failure "${failure}" PARENT_SCOPE)
endfunction()

function(pausedrun_expect_kept newtitle)
  expect_title("the data file" ${data} "${newtitle}")
  expect_whole("the set" ${data})
  expect_no_working(${WORK})
  expect_no_members(${title})
endfunction()
