# A new data set typed end to end: the main window's plot command, the file
# option "s", the set's name (".xy" is added), two curves of three points,
# then the plot of the typed points; the program quits. A second run opens the
# written file through the open dialog and plots it: the same graduations,
# names and curves must come back, from the file this time.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DWORK=<empty folder> -P entryrun.cmake
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()

# Appends one answer to the prompt window to the lines.
function(answer text)
  quorel_answers(more "${text}")
  set(lines "${lines}${more}" PARENT_SCOPE)
endfunction()

quorel_start_lines(lines)
string(APPEND lines "click Feuille2.mnuquore
wait Feuille1
click Feuille1.Image1
")
answer(s)
string(APPEND lines "dialog ${WORK}/typed\n")
# 2 curves, 60 columns, the default lines, the title
foreach(text 2 60 "" "Typed set")
  answer("${text}")
endforeach()
# curve 1: 3 points, no weights, no named variable, its name; curve 2
foreach(text 3 n n alpha 3 beta)
  answer("${text}")
endforeach()
# no suggestion of a plot, no dates, then x and y of each point
foreach(text 0 n 0 0 1 5 2 10 0 1 1 6 2 11)
  answer("${text}")
endforeach()
# the significant figures of both scales, no comments
foreach(text 4 4 "")
  answer("${text}")
endforeach()
string(APPEND lines "# the options dialog of the plot, taken as it stands
click Feuille7.Commande1
wait Feuille1(1)
snap Feuille1(1).Image1 ${WORK}/typed.png
text Feuille1(1).Image1 ${WORK}/typed.txt
click Feuille1(1).Image1
# message 271
box ok
")
answer("")
string(APPEND lines "click Feuille2.mnuquit1\n")
file(WRITE ${WORK}/typing.txt "${lines}")

quorel_open_lines(opening ${WORK}/typed.xy)
# no comments
quorel_plot_lines(plotting ${WORK}/opened.png ${WORK}/opened.txt OPTIONS "click Feuille3.Commande1")
file(WRITE ${WORK}/opening.txt
"${opening}${plotting}click Feuille2.mnuquit1
")

quorel_run(${WORK}/typing.txt)
if(NOT EXISTS ${WORK}/typed.xy)
  message(FATAL_ERROR "the typed set was not written as typed.xy")
endif()
foreach(digit 2 3 4 5 7)
  if(EXISTS ${WORK}/typed${digit})
    message(FATAL_ERROR "member typed${digit} left after the program ended")
  endif()
endforeach()
quorel_run(${WORK}/opening.txt)

# Both plots: the title, the curves' names, the graduations of y up to just
# above 11 and of x up to just below 2; printed texts are padded to their
# field, so lines are compared stripped.
foreach(plot typed opened)
  printed_lines(${WORK}/${plot}.txt ${plot})
  expect_lines("the ${plot} plot" "${${plot}}" "Typed set" "alpha" "beta" "00.00" "11.03" "0.00" "1.78")
  # The first curve in cyan and the second in navy inside the pale yellow frame.
  expect_colours("the ${plot} plot" ${WORK}/${plot}.png ffffcc 00ffff 000080)
endforeach()
if(NOT typed STREQUAL opened)
  string(REPLACE ";" "\n" a "${typed}")
  string(REPLACE ";" "\n" b "${opened}")
  message(FATAL_ERROR "the opened set plots other texts than the typed one:\n${a}\n---\n${b}")
endif()
