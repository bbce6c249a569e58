# The regression by classes end to end: a one-curve set made by quorel_mkxy
# chosen from the main window's menu, its points shared into classes of
# width 5 through the prompt window, the tables loaded, the summary boxes
# and the report's box answered, the scatter, the class counts and the
# adjusted plot saved; the program quits. The statistics log in the
# temporary work folder holds one date line, the class log and the report's
# sections A to H, in that order. Between the class counts and the adjusted
# plot come the tests at 5%, a forecast and a couple, whose pages hold the
# lines of the reference computed apart (fixture "shared").
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DREFERENCE=<clstestref.txt> -DWORK=<empty folder>
#         -P regclass.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()

quorel_class_set(${WORK}/set.xy)
quorel_regclass_lines(classes ${WORK}/tests.txt INTO ${WORK})

quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.regclass1
# 265, then 103: an existing file
box ok
box yes
dialog ${WORK}/set.xy
# the two pages of introduction, then the run from its lower limit
click Feuille3.Commande1
click Feuille3.Commande1
${classes}click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt TIMEOUT 90)

expect_snapshots(scatter cardinality adjusted)

set(log ${WORK}/drives/c/temp/z312/statistics.txt)
if(NOT EXISTS ${log})
  message(FATAL_ERROR "no statistics log")
endif()
file(STRINGS ${log} lines)
list(LENGTH lines count)
if(count LESS 30)
  message(FATAL_ERROR "the statistics log is too short: ${lines}")
endif()

# One date line, first; then the class log; then A to H in order.
set(dates 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9]+ [A-Za-z]+ [0-9][0-9][0-9][0-9],")
    math(EXPR dates "${dates} + 1")
  endif()
endforeach()
if(NOT dates EQUAL 1)
  message(FATAL_ERROR "${dates} date lines in the statistics log")
endif()
list(GET lines 1 first)
list(GET lines 2 second)
if(NOT first STREQUAL "file : ${WORK}/set.xy" OR NOT second STREQUAL "module : regression classes")
  message(FATAL_ERROR "the class log does not open the file: ${first} / ${second}")
endif()
set(expected "classe : 1 point : 1;1-- abs.,ord. : 0;0")
list(FIND lines "${expected}" at)
list(FIND lines "clasx:4 = 6" counts)
if(at LESS 0 OR counts LESS at)
  message(FATAL_ERROR "the class lines are missing or out of order")
endif()
set(previous ${counts})
foreach(section A B C D E F G H)
  set(found -1)
  set(index 0)
  foreach(line IN LISTS lines)
    if(found LESS 0 AND line MATCHES "^${section}-")
      set(found ${index})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  if(found LESS previous)
    message(FATAL_ERROR "section ${section} missing or out of order")
  endif()
  set(previous ${found})
endforeach()

# A block of the reference, as text: the lines after "HEAD" in the fixture
# "shared", up to its "end".
function(reference_block head result)
  file(READ ${REFERENCE} all)
  string(FIND "${all}" "fixture shared\n" at)
  string(SUBSTRING "${all}" ${at} -1 all)
  string(FIND "${all}" "\n${head}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "no block ${head} in the reference")
  endif()
  string(LENGTH "\n${head}\n" skip)
  math(EXPR at "${at} + ${skip}")
  string(SUBSTRING "${all}" ${at} -1 all)
  string(FIND "${all}" "\nend\n" end)
  string(SUBSTRING "${all}" 0 ${end} block)
  set(${result} "${block}\n" PARENT_SCOPE)
endfunction()

# The printed text of a page ends with the block.
function(expect_ending file head)
  reference_block("${head}" expected)
  file(READ ${WORK}/${file} printed)
  string(LENGTH "${printed}" total)
  string(LENGTH "${expected}" wanted)
  set(tail "")
  if(NOT total LESS wanted)
    math(EXPR from "${total} - ${wanted}")
    string(SUBSTRING "${printed}" ${from} -1 tail)
  endif()
  if(NOT tail STREQUAL expected)
    message(FATAL_ERROR "${file} does not end with the reference ${head}:\n${printed}\n--- expected:\n${expected}")
  endif()
endfunction()
expect_ending(tests.txt "tests en")
expect_ending(forecast.txt "forecast 7")
expect_ending(couple.txt "couple 3 40")
file(READ ${WORK}/tests.txt printed)
string(FIND "${printed}" "RESULTS ON ADJUSTMENT OF INTRA-CLASSES MEANS RELATED TO X " head)
if(NOT head EQUAL 0)
  message(FATAL_ERROR "the tests page does not start with its heading:\n${printed}")
endif()
