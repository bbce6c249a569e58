# The linear relation end to end: chosen from the main window's menu, a
# 2 x 2 table typed in and saved in a folder of its own, the table and the
# results saved as pictures and texts, the detail asked, and the program
# quits. The ".lin" set must lie in the chosen folder, and nothing new in the
# program's current folder.
#
#   cmake -DQUOREL=<program> -DWORK=<empty folder> -P criteria.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work(FOLDERS sets out)

set(typed "")
foreach(value 2 2 1 3 2 5 3 1 2 4)
  string(APPEND typed "type feuille13.Text2 ${value}\nclick feuille13.commande1\n")
endforeach()

quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.mnucrit1
# 593, 594 no (typed table), 307 yes (saved)
box ok
box no
box yes
dialog ${WORK}/sets/pupils.lin
${typed}# the lists and the table, past line 10
wait Feuille1
snap Feuille1.Image1 ${WORK}/out/table.png
text Feuille1.Image1 ${WORK}/out/table.txt
click Feuille1.Commande1
# the results
wait Feuille1
snap Feuille1.Image1 ${WORK}/out/results.png
text Feuille1.Image1 ${WORK}/out/results.txt
click Feuille1.Commande1
# 802 yes: the detail
box yes
wait Feuille1
text Feuille1.Image1 ${WORK}/out/detail.txt
click Feuille1.Commande1
wait Feuille2
click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt)

# Both pages show their table: black and red on the white page.
foreach(picture table results)
  if(NOT EXISTS ${WORK}/out/${picture}.png)
    message(FATAL_ERROR "no snapshot of the ${picture}")
  endif()
  expect_colours("the ${picture}" ${WORK}/out/${picture}.png ffffff 000000 ff0000)
endforeach()

# The set in the chosen folder: header, a blank and 8 values of 8 bytes.
if(NOT EXISTS ${WORK}/sets/pupils.lin)
  message(FATAL_ERROR "no .lin set in the chosen folder")
endif()
file(SIZE ${WORK}/sets/pupils.lin size)
if(NOT size EQUAL 78)
  message(FATAL_ERROR "the .lin set holds ${size} bytes, not 78")
endif()
file(READ ${WORK}/sets/pupils.lin bytes HEX)
string(SUBSTRING "${bytes}" 0 28 header)
if(NOT header STREQUAL "3030303030020002006c696e7220")
  message(FATAL_ERROR "the .lin header differs: ${header}")
endif()
string(SUBSTRING "${bytes}" 28 -1 values)
set(expected "")
foreach(v 01 03 02 05 03 01 02 04)
  string(APPEND expected "${v}00000000000000")
endforeach()
if(NOT values STREQUAL expected)
  message(FATAL_ERROR "the .lin values differ: ${values}")
endif()
file(GLOB left LIST_DIRECTORIES false RELATIVE ${WORK} ${WORK}/*)
if(NOT left STREQUAL "script.txt")
  message(FATAL_ERROR "files left in the current folder: ${left}")
endif()

printed_lines(${WORK}/out/table.txt table)
expect_lines("the table" "${table}" "2  5" "1:1  2:3")
printed_lines(${WORK}/out/results.txt results)
expect_lines("the results" "${results}"
  "Statistical results : pupils"
  "Marginal mean X :\t2.2"
  "Marginal variance Y :\t2.25"
  "covariance x,y :\t0.6"
  "value of regression coefficient :\t0.408248")
printed_lines(${WORK}/out/detail.txt detail)
expect_lines("the detail" "${detail}" "Detail of results : pupils")

# No class sharing ran: the page names no class log, and has no line that
# announces one.
file(READ ${WORK}/out/table.txt page)
if(page MATCHES "The class repartition is also visible in")
  message(FATAL_ERROR "the typed table announces a class log that no sharing wrote:\n${page}")
endif()
