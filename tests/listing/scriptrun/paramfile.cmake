# The catalogue of data files run end to end on a folder of the three
# demonstration sets and a text file: one screen line per data set, and the
# text file of the folder with the same three entries.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo folder> -DWORK=<empty folder> -P paramfile.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(FOLDERS sets)
foreach(file growth.xy histogram.xy sine_cosine.xy growth.txt)
  configure_file(${DEMO}/${file} ${WORK}/sets/${file} COPYONLY)
endforeach()

quorel_start_lines(starting)
quorel_catalogue_lines(catalogue ${WORK}/sets/growth.xy ${WORK}/page.txt)
file(WRITE ${WORK}/script.txt
"${starting}${catalogue}click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt)

file(STRINGS ${WORK}/page.txt page)
list(FILTER page INCLUDE REGEX "^----- ")
set(expected
  "^----- growth\\.xy +Growth of two cultures +2$"
  "^----- histogram\\.xy +Heights of 200 adults +1$"
  "^----- sine_cosine\\.xy +Sine and cosine +2$")
list(LENGTH page count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "the page holds ${count} entries, not 3: ${page}")
endif()
foreach(i RANGE 2)
  list(GET page ${i} line)
  list(GET expected ${i} pattern)
  if(NOT line MATCHES "${pattern}")
    message(FATAL_ERROR "screen entry ${i} reads: ${line}")
  endif()
endforeach()

file(STRINGS ${WORK}/sets/paramfiles.txt entries REGEX "^----- ")
set(expected
  "----- growth.xy           \tGrowth of two cultures                            \t2"
  "----- histogram.xy        \tHeights of 200 adults                             \t1"
  "----- sine_cosine.xy      \tSine and cosine                                   \t2")
foreach(i RANGE 2)
  list(GET entries ${i} line)
  string(REPLACE "\r" "" line "${line}")
  list(GET expected ${i} wanted)
  if(NOT line STREQUAL wanted)
    message(FATAL_ERROR "file entry ${i} reads \"${line}\"")
  endif()
endforeach()
list(LENGTH entries count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "the text file holds ${count} entries, not 3")
endif()
