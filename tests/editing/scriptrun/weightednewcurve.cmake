# A new curve added to a weighted data set through the main window's menus:
# a set of two curves with three weight records opened, then Add, the
# choice 3, one new curve of the points (1.5, 2.5) and (3, 4), its weight 2
# and its name. The run ends without an error box (the driver stops at any
# box it was not told of), and the file read back holds three curves, the
# new one with its two points, its weight and no weight record, while the
# weight records of the first two curves are the ones they had; the general
# record keeps its date flag "n" as it was stored. In English (LANG E, the
# default) or in French (LANG F).
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> [-DLANG=<E|F>] -DWORK=<empty folder> -P weightednewcurve.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/bytes.cmake)
quorel_work()
string(CONCAT description "title weighted set\n"
  "curve first\n1 1\nw 1 2\n2 2\nw 2 3\n"
  "curve second\n1 3\n2 4\nw 2 5\n")
quorel_mkxy("${description}" ${WORK}/weighted.xy)
configure_file(${WORK}/weighted.xy ${WORK}/copy.bin COPYONLY)

quorel_menus("${LANG}")
quorel_inuse_lines(start ${add} EXPLANATION)
# the choice 3, one curve, two points, no more points, the weight, the name
quorel_answers(steps 3 1 1.5 2.5 3 4 N 2 added)
quorel_open_lines(opening ${WORK}/weighted.xy LANG "${LANG}")
file(WRITE ${WORK}/script.txt
"${opening}${start}${steps}# no consistency check
box no
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt)

# A curve record and two point records.
read_copy_and_file(${WORK}/copy.bin ${WORK}/weighted.xy GROWN 122)
le_int("${after}" 5 2 ncurves)
if(NOT ncurves EQUAL 3)
  message(FATAL_ERROR "the set holds ${ncurves} curves, not 3")
endif()
# Curve 3's record: 2 points, its name, weight 2.0 and no weight record.
set(record 227)
le_int("${after}" ${record} 4 npoints)
bytes_at("${after}" ${record}+4 5 name)
bytes_at("${after}" ${record}+44 8 weight)
if(NOT npoints EQUAL 2 OR NOT name STREQUAL "6164646564" OR NOT weight STREQUAL "0000004000000000")
  message(FATAL_ERROR "curve 3 holds ${npoints} points, name ${name}, weight and weight count ${weight}")
endif()
# The new points behind the four old ones.
bytes_at("${after}" 105+186+120 16 first)
if(NOT first STREQUAL "000000000000f83f0000000000000440")
  message(FATAL_ERROR "the first new point holds ${first}, not (1.5, 2.5)")
endif()
# "C3", the three weight records and "D4", behind the points.
expect_moved("the weight section" 105+124+120 105+186+180 46)
# The date flag of the general record, as stored.
bytes_at("${after}" 10 1 xdates)
if(NOT xdates STREQUAL "6e")
  message(FATAL_ERROR "the general record's date flag is now ${xdates}, not \"n\" (6e)")
endif()
expect_no_members(weighted)
