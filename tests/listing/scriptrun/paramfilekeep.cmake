# The catalogue of data files run while a data set is being edited: a copy
# of the sine and cosine set opened and given a new title through Edit (its
# general member changed, not yet saved), then Files parameters on another
# folder, then Quit. The set in use is the edited one all along: its new
# title reaches its file at the end, and the catalogued files of the other
# folder are read only, byte for byte as they were.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo folder> -DWORK=<empty folder> -P paramfilekeep.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO}/sine_cosine.xy FOLDERS sets)
foreach(file growth.xy histogram.xy)
  configure_file(${DEMO}/${file} ${WORK}/sets/${file} COPYONLY)
endforeach()
set(newtitle "Edited before the catalogue")
quorel_edit_lines(edit)
# item 22, the title
quorel_param_lines(title 22 "${newtitle}")
# the catalogue of the other folder
quorel_catalogue_lines(catalogue ${WORK}/sets/growth.xy ${WORK}/page.txt)

quorel_open_lines(opening ${data})
file(WRITE ${WORK}/script.txt
"${opening}${edit}${title}${catalogue}click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt)

file(STRINGS ${WORK}/page.txt page REGEX "^----- ")
list(LENGTH page count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the catalogue lists ${count} sets, not the 2 of its folder: ${page}")
endif()
foreach(file growth.xy histogram.xy)
  file(SHA256 ${DEMO}/${file} shipped)
  file(SHA256 ${WORK}/sets/${file} after)
  if(NOT shipped STREQUAL after)
    message(FATAL_ERROR "the catalogue changed ${file}")
  endif()
endforeach()
expect_title("the edited set" ${data} "${newtitle}")
expect_no_members(sine_cosine)
file(GLOB left ${WORK}/sets/*)
list(LENGTH left count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "the other folder holds more than its sets and the catalogue: ${left}")
endif()
