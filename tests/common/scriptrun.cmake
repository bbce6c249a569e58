# What the program's script runs share: running quorel on a script in a
# folder of its own, and the checks of a saved plot (its printed texts and
# its curves' colours inside the frame).

# Runs ${QUOREL} on the script with its settings, drives and home inside
# ${WORK}; stops the test when the program ends with an error.
function(quorel_run script)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env
      QT_QPA_PLATFORM=offscreen QUOREL_SCRIPT=${script} QUOREL_DRIVES=${WORK}/drives
      XDG_CONFIG_HOME=${WORK}/config HOME=${WORK}/home
      ${QUOREL}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "quorel with ${script} ended with ${status}: ${out} ${err}")
  endif()
endfunction()

# The texts a `text` line saved, each stripped (texts are padded to their
# field), as a list in result.
function(printed_lines file result)
  file(STRINGS ${file} printed)
  set(stripped)
  foreach(line ${printed})
    string(STRIP "${line}" line)
    list(APPEND stripped "${line}")
  endforeach()
  set(${result} "${stripped}" PARENT_SCOPE)
endfunction()

# Stops the test when one of the lines is missing from the list; what names
# the plot in the message.
function(expect_lines what lines)
  foreach(line ${ARGN})
    list(FIND lines "${line}" found)
    if(found EQUAL -1)
      string(REPLACE ";" "\n" shown "${lines}")
      message(FATAL_ERROR "${what} lacks \"${line}\":\n${shown}")
    endif()
  endforeach()
endfunction()

# Stops the test unless every colour (RRGGBB) is drawn inside the frame of
# the given background colour of the picture, as ${PIXELS} checks it.
function(expect_colours what picture frame)
  execute_process(COMMAND ${PIXELS} ${picture} ${frame} ${ARGN}
    RESULT_VARIABLE pixels ERROR_VARIABLE why)
  if(NOT pixels EQUAL 0)
    message(FATAL_ERROR "${what}'s picture: ${why}")
  endif()
endfunction()
