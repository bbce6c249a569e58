# The point and weight editors run end to end on a copy of the dated
# demonstration set: Edit, "C", the third point given a new ordinate and
# written; Edit again, "W", the July point (rank 7) given a new weight and
# written; then the Save command, enabled by the weight's change, and quit.
# The data file must then differ from the copy in that ordinate, in that
# weight and in the state tag only, and no member may be left beside it.
#
#   cmake -DQUOREL=<program> -DDEMO=<monthly_temperature.xy> -DWORK=<empty folder>
#         -P pointweight.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})
quorel_edit_lines(edit)
# the points: rank 3, abscissa kept, ordinate 9.5, curve and point numbers
# kept; the update (yes by default), no other point, no parameters
quorel_answers(point C 3 "" 1 9.5 "" "" "" 0 "")
# the weights: rank 7 (July), abscissa kept, weight 5; the update, no
# other weight, no parameters
quorel_answers(weight W 7 "" 1 5 "" 0 "")

# Yes/no answers are given as "1" and "0", which mean yes and no in either
# language; an empty answer takes each question's default.
quorel_open_lines(opening ${data})
file(WRITE ${WORK}/script.txt
"${opening}${edit}${point}${edit}${weight}# the save, now enabled, and its notice
click Feuille2.mnusave1
box ok
click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt)

include(${CMAKE_CURRENT_LIST_DIR}/bytes.cmake)
read_copy_and_file(${DEMO} ${data} GROWN 0)

# The expected file: the copy with the third point's ordinate (bytes 236-243
# of the file, the second double of the record at byte 62 + 3 x 30 + 76 of
# a one-curve set) set to 9.5 and the weight of the first weight record
# (bytes 540-543, behind the "C3" marker at byte 528) set to 5.
function(patch hex offset length value out)
  math(EXPR at "${offset} * 2")
  math(EXPR behind "(${offset} + ${length}) * 2")
  string(SUBSTRING "${hex}" 0 ${at} head)
  string(SUBSTRING "${hex}" ${behind} -1 tail)
  set(${out} "${head}${value}${tail}" PARENT_SCOPE)
endfunction()
string(SUBSTRING "${before}" 1054 4 marker)
if(NOT marker STREQUAL "4333")
  message(FATAL_ERROR "the demonstration set no longer has its weights at byte 528")
endif()
patch("${before}" 235 8 "0000000000002340" expected)
patch("${expected}" 539 4 "0000a040" expected)
string(SUBSTRING "${expected}" 10 -1 expected_rest)
string(SUBSTRING "${after}" 10 -1 after_rest)
if(NOT expected_rest STREQUAL after_rest)
  string(LENGTH "${after}" afterlength)
  foreach(at RANGE 10 ${afterlength} 2)
    string(SUBSTRING "${expected}" ${at} 2 e)
    string(SUBSTRING "${after}" ${at} 2 a)
    if(NOT e STREQUAL a)
      math(EXPR byte "${at} / 2 + 1")
      message(STATUS "byte ${byte}: ${a}, expected ${e}")
    endif()
  endforeach()
  message(FATAL_ERROR "the data file differs from the copy elsewhere than in the ordinate and the weight")
endif()
get_filename_component(title ${name} NAME_WE)
expect_no_members(${title})
