# The add-data program run end to end: a copy of the demonstration data set
# opened through the main window's menu, then Add, the choice 1, curve 1,
# one point, no more points, no other curve, No to the check; then the
# program quits. Read back field by field: the new point ends curve 1,
# curve 1 counts one more point, and every other byte of the file (general
# record, curve records, points, weights, comments, tunings) is the copy's.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DWORK=<empty folder> -P progajout.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})
quorel_inuse_lines(start mnuajout1 EXPLANATION)
# choice 1, curve 1, the point (0.5, 2)
quorel_answers(point 1 1 0.5 2)
# no more points, no other curve, the end
quorel_answers(ends N N "")

quorel_open_lines(opening ${data})
file(WRITE ${WORK}/script.txt
"${opening}${start}${point}${ends}# no check
box no
click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt)

include(${CMAKE_CURRENT_LIST_DIR}/bytes.cmake)

# one point record
read_copy_and_file(${DEMO} ${data} GROWN 30)

le_int("${before}" 5 2 ncurves)
le_int("${before}" 103 4 count)
le_int("${after}" 103 4 newcount)
math(EXPR wanted "${count} + 1")
if(NOT newcount EQUAL wanted)
  message(FATAL_ERROR "curve 1 counts ${newcount} points, not ${wanted}")
endif()

# The general record and "A1", then curve 1's record past its count, the
# other curve records, "B2" and curve 1's points.
expect_kept("the general record" 0 103)
math(EXPR points "62 * ${ncurves} + 105")
math(EXPR headrest "${points} - 107 + 30 * ${count}")
expect_kept("the curve records or the points of curve 1" 107 ${headrest})

# The new point record: x 0.5, y 2, curve 1, point count + 1, filter "0",
# a blank indicator and spare.
math(EXPR newat "${points} + 30 * ${count}")
bytes_at("${after}" ${newat} 16 xy)
if(NOT xy STREQUAL "000000000000e03f0000000000000040")
  message(FATAL_ERROR "the new point holds ${xy}, not x 0.5 and y 2")
endif()
le_int("${after}" ${newat}+16 2 curve)
le_int("${after}" ${newat}+18 4 point)
if(NOT curve EQUAL 1 OR NOT point EQUAL wanted)
  message(FATAL_ERROR "the new point is point ${point} of curve ${curve}")
endif()
bytes_at("${after}" ${newat}+22 8 rest)
if(NOT rest STREQUAL "3020202020202020")
  message(FATAL_ERROR "the new point's filter code, indicator and spare are ${rest}")
endif()

# Everything behind it: the other curves' points, weights, comments, tunings.
expect_moved("the rest of the file" ${newat} ${newat}+30 -1)

get_filename_component(title ${name} NAME_WE)
expect_no_members(${title})
