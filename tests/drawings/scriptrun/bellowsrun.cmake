# The bellows calculator run end to end through the program: the main
# window's menu item, the bellows dialog filled by the script with the
# developed model and both rib-link files, every page pause, question and
# notice answered, the three files chosen in the save dialog. The files must
# equal their golden copies (the creation date masked), the console must
# hold the last page, and a page with matching checks must show blue text.
#
#   cmake -DQUOREL=<program> -DBLUE=<blue text checker> -DGOLDEN=<golden folder>
#         -DWORK=<empty folder> -P bellowsrun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/golden.cmake)
quorel_work(FOLDERS out)

set(pause "click Feuille3.Commande1")
# the developed model and both rib-link files
quorel_bellows_lines(bellows 1 4 5)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}${bellows}# the precision notes of two lines of the total-length pattern
box ok
box ok
# its three page pauses; the second page holds matching checks
${pause}
# the second page is whole once the prompt of the next pause is up
wait Feuille3
snap Feuille1.Image1 ${WORK}/page2.png
${pause}
${pause}
# question 1415, then the lines file
${pause}
dialog ${WORK}/out/k45dev.txt
# the precision note of one line between the frames, its three pauses
box ok
${pause}
${pause}
${pause}
# the path of the lines file written
box ok
# the rib-link files of the developed and the compact model
dialog ${WORK}/out/devpct.txt
dialog ${WORK}/out/compactpct.txt
# the end prompt, over the last page of the console
text Feuille1.Image1 ${WORK}/lastpage.txt
${pause}
click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt ENV LC_ALL=C)

# Each file equals its golden copy, line by line, with the creation date
# masked; the lines end with CR LF.
expect_golden_lines(k45dev.txt developed_k45.txt)
expect_golden_lines(devpct.txt pct_develop_k45.txt)
expect_golden_lines(compactpct.txt pct_compact_k45.txt)

# The console holds the last page: the heading of a page (and the empty
# line after it) and nothing more.
file(READ ${WORK}/lastpage.txt last)
string(REGEX REPLACE "\n+$" "" last "${last}")
string(REGEX MATCHALL "\n" breaks "${last}")
list(LENGTH breaks count)
math(EXPR count "${count} + 1")
string(STRIP "${last}" heading)
if(NOT count EQUAL 1 OR NOT heading STREQUAL "LINES' DETAILS :")
  message(FATAL_ERROR "the last page is not the heading alone: ${last}")
endif()

execute_process(COMMAND ${BLUE} ${WORK}/page2.png RESULT_VARIABLE blue ERROR_VARIABLE why)
if(NOT blue EQUAL 0)
  message(FATAL_ERROR "the page of matching checks: ${why}")
endif()
