# The program run end to end on a copy of a demonstration data set: opened
# through "progopen" with the open dialog answered by the script, then the
# program quits. The data file must come back unchanged apart from its state
# tag (bytes 1-5), and no working member may be left beside it.
#
# With NAME the copy takes that name ("*.xy" is a legal one), and other files
# are put beside it: each must still be there, unchanged, at the end.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DWORK=<empty folder> [-DNAME=<name>] -P run.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
if(DEFINED NAME)
  set(name ${NAME})
  set(others a.xy data1.xy note0 x2 x7 other.txt)
else()
  get_filename_component(name ${DEMO} NAME)
  set(others)
endif()
string(REGEX REPLACE "\\.[^.]*$" "" title "${name}")
set(data ${WORK}/${name})
configure_file(${DEMO} ${data} COPYONLY)
foreach(other ${others})
  file(WRITE ${WORK}/${other} "${other}")
endforeach()

quorel_open_lines(opening ${data})
file(WRITE ${WORK}/script.txt
"${opening}idle
click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt)

expect_same_past_tag("the data file" ${DEMO} ${data})
file(READ ${data} tag LIMIT 5 HEX)
if(NOT tag STREQUAL "3030303030" AND NOT tag STREQUAL "3838383838")
  message(FATAL_ERROR "state tag ${tag} is neither 00000 nor 88888")
endif()
expect_no_members(${title})
foreach(other ${others})
  if(NOT EXISTS ${WORK}/${other})
    message(FATAL_ERROR "${other} was deleted with the set ${name}")
  endif()
  file(READ ${WORK}/${other} content)
  if(NOT content STREQUAL other)
    message(FATAL_ERROR "${other} changed")
  endif()
endforeach()
file(GLOB leftovers ${WORK}/*.quorel-*)
if(leftovers)
  message(FATAL_ERROR "new files of a rewrite left: ${leftovers}")
endif()
# The opening remembers the set's folder (stored key 0): without it the run
# would pass without having opened anything.
file(READ ${WORK}/config/quorel/settings settings)
string(FIND "${settings}" "0=0,${WORK}" remembered)
if(remembered EQUAL -1)
  message(FATAL_ERROR "the set was not opened: its folder is not remembered")
endif()
