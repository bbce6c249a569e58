# The deletion program run end to end: a copy of the demonstration data set
# opened through the main window's menu, then Delete, choice 1, three records
# from record 5, confirmed; then the program quits. Read back: curve 1 lost
# its points 5 to 7 and the later ones are numbered on from 5, and the
# general record, curve 2's record and points, the weights, comments and
# tunings are the copy's. A file of the user's named "transit" beside the
# set stays as it was, and no working file of the deletion is left.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DWORK=<empty folder> -P progsupp.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})
quorel_userfile(${WORK}/transit)
quorel_inuse_lines(start mnusupp1)
# choice 1, three records from record 5, confirmed; the record-count line
quorel_answers(deletion 1 3 5 Y "")

quorel_open_lines(opening ${data})
file(WRITE ${WORK}/script.txt
"${opening}${start}${deletion}click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt)

include(${CMAKE_CURRENT_LIST_DIR}/bytes.cmake)

# three point records fewer
read_copy_and_file(${DEMO} ${data} GROWN -90)

le_int("${before}" 5 2 ncurves)
le_int("${before}" 103 4 count)
le_int("${after}" 103 4 newcount)
if(NOT count EQUAL 41 OR NOT newcount EQUAL 38)
  message(FATAL_ERROR "curve 1 counts ${newcount} points, it counted ${count}")
endif()

# The general record with "A1", curve 1's record past its count, the other
# curve records with "B2", and the first four points.
expect_kept("the general record" 0 103)
math(EXPR points "62 * ${ncurves} + 105")
math(EXPR headrest "${points} + 120 - 107")
expect_kept("the curve records or points 1 to 4 of curve 1" 107 ${headrest})

# Points 8 to 41 of the copy are points 5 to 38 now: the same x, y, filter
# code, indicator and spare, point numbers lowered by three.
foreach(k RANGE 5 38)
  math(EXPR at "${points} + 30 * (${k} - 1)")
  math(EXPR from "${at} + 90")
  expect_moved("the x, y and curve of point ${k}" ${from} ${at} 18)
  le_int("${after}" ${at}+18 4 number)
  if(NOT number EQUAL k)
    message(FATAL_ERROR "point ${k} of curve 1 is numbered ${number}")
  endif()
  expect_moved("the filter code, indicator and spare of point ${k}" ${from}+22 ${at}+22 8)
endforeach()

# Curve 2's points and everything behind them.
math(EXPR restbefore "${points} + 30 * 41")
math(EXPR restafter "${points} + 30 * 38")
expect_moved("curve 2, the weights, the comments or the tunings" ${restbefore} ${restafter} -1)

get_filename_component(title ${name} NAME_WE)
expect_no_members(${title})
expect_userfile(${WORK}/transit)
expect_no_working(${WORK})
