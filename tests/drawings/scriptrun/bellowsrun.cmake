# The bellows calculator run end to end through the program: the main
# window's menu item, the bellows dialog filled by the script with the
# developed model and both rib-link files, every page pause, question and
# notice answered, the three files chosen in the save dialog. The files must
# equal their golden copies (the creation date masked), the console must
# hold the last page, and a page with matching checks must show blue text.
#
#   cmake -DQUOREL=<program> -DBLUE=<blue text checker> -DGOLDEN=<golden folder>
#         -DWORK=<empty folder> -P bellowsrun.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/drives ${WORK}/config ${WORK}/home ${WORK}/out)

set(pause "click Feuille3.Commande1")
file(WRITE ${WORK}/script.txt
"# the first-use notice of the main window
box ok
wait Feuille2
click Feuille2.belapp1
wait bboxb
type bboxb.Text1 k45
type bboxb.Text2(1) 150
type bboxb.Text2(2) 1.5
type bboxb.Text2(3) 100
type bboxb.Text2(4) 140
type bboxb.Text2(5) 120
type bboxb.Text2(6) 3
type bboxb.Text2(7) 2
type bboxb.Text2(8) 5
type bboxb.Text2(9) 200
type bboxb.Text2(10) 210
type bboxb.Text2(11) 10
type bboxb.Text2(12) 20
type bboxb.Text3 10 20 20
type bboxb.Text4 12 18 25
click bboxb.Check1(1)
click bboxb.Check1(4)
click bboxb.Check1(5)
click bboxb.commande1
# the precision notes of two lines of the total-length pattern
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

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
    QT_QPA_PLATFORM=offscreen QUOREL_SCRIPT=${WORK}/script.txt QUOREL_DRIVES=${WORK}/drives
    XDG_CONFIG_HOME=${WORK}/config HOME=${WORK}/home LC_ALL=C
    ${QUOREL}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorel ended with ${status}: ${out} ${err}")
endif()

# Each file equals its golden copy, line by line, with the creation date
# masked; the lines end with CR LF.
foreach(pair "k45dev.txt;developed_k45.txt" "devpct.txt;pct_develop_k45.txt" "compactpct.txt;pct_compact_k45.txt")
  list(GET pair 0 written)
  list(GET pair 1 expected)
  if(NOT EXISTS ${WORK}/out/${written})
    message(FATAL_ERROR "${written} was not written")
  endif()
  file(READ ${WORK}/out/${written} text)
  string(REPLACE "\r\n" "\n" lf "${text}")
  string(REGEX REPLACE "\r" "" bare "${lf}")
  if(NOT bare STREQUAL lf)
    message(FATAL_ERROR "${written} has a line not ended by CR LF")
  endif()
  string(REGEX REPLACE "\\* created on : [^\n]*" "* created on : <date>" lf "${lf}")
  file(READ ${GOLDEN}/${expected} want)
  if(NOT lf STREQUAL want)
    file(WRITE ${WORK}/${written}.masked "${lf}")
    message(FATAL_ERROR "${written} differs from ${expected}: see ${WORK}/${written}.masked")
  endif()
endforeach()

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
