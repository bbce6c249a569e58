# The main window's picture at a start that decodes it, at one that maps the
# pixels the first kept, and after the picture file changed: the window
# shows the same as a decoded picture each time.
#
#   cmake -DQUOREL=<program> -DOTHER=<another picture> -DWORK=<empty folder>
#         -P keptpicture.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
set(kept ${WORK}/home/.cache/quorel/inf3.gif.pixels)

# One start and quit with a picture of the main window saved as <png>.
function(snap_start png)
  quorel_start_lines(starting)
  file(WRITE ${WORK}/script.txt "${starting}snap Feuille2 ${png}\nclick Feuille2.mnuquit1\n")
  quorel_run(${WORK}/script.txt ERRORS err)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "no picture of the main window: ${err}")
  endif()
endfunction()

function(expect_same_png what first second)
  file(SHA256 ${first} a)
  file(SHA256 ${second} b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "${what}: ${first} and ${second} differ")
  endif()
endfunction()

snap_start(${WORK}/decoded.png)
if(NOT EXISTS ${kept})
  message(FATAL_ERROR "the first start kept no pixels in ${kept}")
endif()
snap_start(${WORK}/mapped.png)
expect_same_png("the kept pixels" ${WORK}/decoded.png ${WORK}/mapped.png)

# Another picture in place of the main window's, the kept pixels left.
file(GLOB_RECURSE pictures ${WORK}/drives/*/inf3.gif)
list(LENGTH pictures count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "not one main window picture under ${WORK}/drives: ${pictures}")
endif()
configure_file(${OTHER} ${pictures} COPYONLY)
snap_start(${WORK}/changed.png)
file(SHA256 ${WORK}/decoded.png before)
file(SHA256 ${WORK}/changed.png after)
if(before STREQUAL after)
  message(FATAL_ERROR "the window shows the old picture after its file changed")
endif()
file(REMOVE ${kept})
snap_start(${WORK}/changeddecoded.png)
expect_same_png("the changed picture" ${WORK}/changed.png ${WORK}/changeddecoded.png)
