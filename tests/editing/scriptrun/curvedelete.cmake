# The deletion of a weighted curve through the program: a set of two curves,
# the first with five weights and the second with two, opened through the
# main window's menu; then Delete, choice 2, curve 1, confirmed. The rebuilt
# file holds curve 2 alone with its two weights (the first curve's points,
# record and weights gone), and the program opens it again with no anomaly.
# LANG F runs it with the French menus.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DWORK=<empty folder> -DLANG=A|F -P curvedelete.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
set(data ${WORK}/weighted.xy)
quorel_mkxy("title Two weighted curves
curve first
1 10
2 20
3 30
4 40
5 50
6 60
w 1 1.5
w 2 2.5
w 3 3.5
w 4 4.5
w 5 5.5
curve second
1 -1
2 -2
3 -3
4 -4
w 2 7
w 4 8
" ${data})
file(SIZE ${data} before)

quorel_menus(${LANG})
quorel_inuse_lines(start ${delete})
# a curve, curve 1, confirmed
quorel_answers(deletion 2 1 ${yes})

quorel_open_lines(opening ${data} LANG ${LANG})
file(WRITE ${WORK}/script.txt
"${opening}${start}${deletion}click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt)

# One curve record (62 bytes), six points (30 bytes each) and five weights
# (14 bytes each) fewer.
file(SIZE ${data} after)
math(EXPR shrunk "${before} - ${after}")
if(NOT shrunk EQUAL 312)
  message(FATAL_ERROR "the data file shrank by ${shrunk} bytes, not a curve with its points and weights (312)")
endif()
file(READ ${data} bytes HEX)
string(SUBSTRING "${bytes}" 10 4 ncurves)
if(NOT ncurves STREQUAL "0100")
  message(FATAL_ERROR "the set counts ${ncurves} curves (little-endian hex), not 1")
endif()

# Opened again, the set shows no anomaly: an unexpected box fails the run.
quorel_open_lines(reopening ${data} LANG ${LANG})
file(WRITE ${WORK}/again.txt
"${reopening}click Feuille2.${quit}
")
quorel_run(${WORK}/again.txt ASWRITTEN)
expect_no_members(weighted)
