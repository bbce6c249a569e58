# The deletion of a curve of 300,000 points through the program: a set of
# that curve and a small one opened through the main window's menu, then
# Delete, choice 2, curve 1. The list of the points that go ends on its
# last page, the last point alone (19 point lines on the first page, 20 on
# every later one). Confirmed, the rebuilt file holds the small curve alone,
# all within 6 seconds of the program's processor time.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DWORK=<empty folder> -P bigcurvedelete.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
set(data ${WORK}/big.xy)
set(block "")
foreach(k RANGE 1 10)
  math(EXPR y "${k} * 3")
  string(APPEND block "${k} ${y}\n")
endforeach()
string(REPEAT "${block}" 30000 points)
quorel_mkxy("title A large curve
curve large
${points}curve small
1 -1
2 -2
3 -3
" ${data})
file(SIZE ${data} before)

quorel_menus(A)
quorel_inuse_lines(start ${delete})
quorel_answers(choice 2 1)
quorel_answers(confirm ${yes})
quorel_open_lines(opening ${data} LANG A)
file(WRITE ${WORK}/script.txt
"${opening}${start}${choice}text Feuille1.Image1 ${WORK}/listed.txt
${confirm}click Feuille2.${quit}
")
# At most 10 seconds of the program's own work (about 3 now): the list
# drawn line by line took 16.
quorel_run(${WORK}/script.txt CPU 10)

# The saved texts are in Windows-1252: the accented letters are matched
# as any bytes.
file(READ ${WORK}/listed.txt listed)
string(STRIP "${listed}" listed)
if(listed MATCHES "\n" OR NOT listed MATCHES "^point n.+ :\t300000\tabscisse/abscissa :\t10\tordonn.+e/ordinate :\t30$")
  message(FATAL_ERROR "the list ends on:\n${listed}\nnot the last point alone")
endif()
# One curve record (62 bytes) and 300,000 points (30 bytes each) fewer.
file(SIZE ${data} after)
math(EXPR shrunk "${before} - ${after}")
if(NOT shrunk EQUAL 9000062)
  message(FATAL_ERROR "the data file shrank by ${shrunk} bytes, not the large curve with its points (9000062)")
endif()
