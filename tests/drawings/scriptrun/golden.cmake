# The comparisons of the drawings' written files with their golden copies in
# ${GOLDEN}; the files are written in ${WORK}/out. A file that differs is
# left masked beside the run, as ${WORK}/<file>.masked, to be compared by
# hand.

# The text of the written file in result; stops the test when it is missing.
function(read_written written result)
  if(NOT EXISTS ${WORK}/out/${written})
    message(FATAL_ERROR "${written} was not written")
  endif()
  file(READ ${WORK}/out/${written} text)
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# Stops the test unless the masked text of the written file is the golden
# copy's.
function(expect_golden written expected masked)
  file(READ ${GOLDEN}/${expected} want)
  if(NOT masked STREQUAL want)
    file(WRITE ${WORK}/${written}.masked "${masked}")
    message(FATAL_ERROR "${written} differs from ${expected}: see ${WORK}/${written}.masked")
  endif()
endfunction()

# Stops the test unless the lines file equals its golden copy line by line,
# with the creation date masked, and every line ends with CR LF.
function(expect_golden_lines written expected)
  read_written(${written} text)
  string(REPLACE "\r\n" "\n" lf "${text}")
  string(REGEX REPLACE "\r" "" bare "${lf}")
  if(NOT bare STREQUAL lf)
    message(FATAL_ERROR "${written} has a line not ended by CR LF")
  endif()
  string(REGEX REPLACE "\\* created on : [^\n]*" "* created on : <date>" lf "${lf}")
  expect_golden(${written} ${expected} "${lf}")
endfunction()

# Stops the test unless the drawing script equals its golden copy, with the
# date of the run and the folder of this run masked.
function(expect_golden_script written expected)
  read_written(${written} text)
  string(REPLACE "${WORK}" "<work>" text "${text}")
  string(REGEX REPLACE "[0-9]+ [A-Z][a-z][a-z] [0-9][0-9][0-9][0-9]" "<date>" text "${text}")
  expect_golden(${written} ${expected} "${text}")
endfunction()
