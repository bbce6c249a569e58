# The program on a real X display with a window manager, as a person meets
# it (the runs of the other tests have no window manager, no title bars and
# no focus): a set opened and plotted through the menus with the mouse
# filter, a rubber band dragged on the plot, the end of the plot, then the
# first page of the consistency check. At each step the window's place is
# saved as the screen shows it and checked:
#   - every window stands whole inside the screen's available area, frame
#     included, and the plot window fills that area;
#   - the question window's answer box has the focus, at the file option and
#     at the end-of-plot question;
#   - the file option's question, five lines, shows whole in its pane, and
#     the window stands in the lower half of the screen, below the page;
#   - the rubber band shows while the mouse is dragged and is gone after the
#     release;
#   - the ok button of the check's page stands in front of the page's
#     picture, where it can be clicked.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DXSERVER=<folder of the
#         X server, its display number in display> -DLANG=<E|F> -DWORK=<empty folder> -P realscreen.cmake
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${CMAKE_CURRENT_LIST_DIR}/../../../data/demo/growth.xy)
file(STRINGS ${XSERVER}/display display LIMIT_COUNT 1)
quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(detect mnudetect)
else()
  set(detect mnudetect1)
endif()

quorel_start_lines(lines)
string(APPEND lines "${language}geometry Feuille2 ${WORK}/main.txt
click Feuille2.${open}
dialog ${data}
wait Feuille2
click Feuille2.${plot}
wait Feuille1
click Feuille1.Image1
# the file option, asked as the question window comes up; its place read
# once the window manager has framed it and the window has settled inside
# the screen
wait Feuille3
sleep 1500
geometry Feuille3 ${WORK}/fileoption.txt
type Feuille3.Texte2 ${read}
click Feuille3.Commande1
box yes
# the variation offer, message 171 (no tuning) and the polar offer
dialog 0
box ok
box no
# the mouse filter on, then the plot
click Feuille7.Coche8
click Feuille7.Commande1
wait Feuille1(1)
geometry Feuille1(1) ${WORK}/plot.txt
# the plot drawn whole before the band is dragged, as a person waits for
# it: a press while the plot is still being drawn starts no selection
idle
# a band dragged out and released: the click of the release is the
# selection's own; the next one ends the plot with message 271, then the
# end-of-plot question
mouse Feuille1(1).Image1 down 3000 2000
mouse Feuille1(1).Image1 move 9000 6000
snap Feuille1(1).Image1 ${WORK}/band.png
mouse Feuille1(1).Image1 up 9000 6000
snap Feuille1(1).Image1 ${WORK}/released.png
click Feuille1(1).Image1
box ok
wait Feuille3
sleep 1500
geometry Feuille3 ${WORK}/endofplot.txt
click Feuille3.Commande1
wait Feuille2
# the consistency check's first page, then another set asked for and none
# chosen
click Feuille2.${detect}
wait Feuille1
geometry Feuille1 ${WORK}/report.txt
click Feuille1.Commande1
box no
dialog cancel
box yes
wait Feuille2
click Feuille2.${quit}
")
file(WRITE ${WORK}/script.txt "${lines}")
quorel_run(${WORK}/script.txt TIMEOUT 120 ENV QT_QPA_PLATFORM=xcb DISPLAY=:${display})

# Stops the test unless the window's frame lies inside the screen's
# available area; with FILLS, unless it covers the whole area.
function(expect_inside what file)
  cmake_parse_arguments(PARSE_ARGV 2 inside "FILLS" "" "")
  quorel_place_of(${file} screen screen)
  quorel_place_of(${file} frame frame)
  list(GET screen 0 sl)
  list(GET screen 1 st)
  list(GET screen 2 sw)
  list(GET screen 3 sh)
  list(GET frame 0 fl)
  list(GET frame 1 ft)
  list(GET frame 2 fw)
  list(GET frame 3 fh)
  math(EXPR sr "${sl} + ${sw}")
  math(EXPR sb "${st} + ${sh}")
  math(EXPR fr "${fl} + ${fw}")
  math(EXPR fb "${ft} + ${fh}")
  if(fl LESS sl OR ft LESS st OR fr GREATER sr OR fb GREATER sb)
    message(FATAL_ERROR "${what}: the window's frame ${frame} is not inside the screen's area ${screen}")
  endif()
  if(inside_FILLS AND (NOT fw EQUAL sw OR NOT fh EQUAL sh))
    message(FATAL_ERROR "${what}: the window's frame ${frame} does not fill the screen's area ${screen}")
  endif()
endfunction()

# Stops the test unless the saved place's line that starts with <start>
# matches <pattern>; <want> says what was expected.
function(expect_line what file start pattern want)
  file(STRINGS ${file} line REGEX "^${start} ")
  if(NOT line MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: '${line}', not ${want}")
  endif()
endfunction()

expect_inside("the main window" ${WORK}/main.txt)
expect_inside("the file option" ${WORK}/fileoption.txt)
expect_line("the file option" ${WORK}/fileoption.txt focus "^focus Texte2 active$" "the focus on the answer box")
expect_line("the file option" ${WORK}/fileoption.txt "control RichText1p" " front$" "the whole question in view")
quorel_place_of(${WORK}/fileoption.txt screen screen)
quorel_place_of(${WORK}/fileoption.txt frame frame)
list(GET screen 3 screenheight)
list(GET frame 1 frametop)
math(EXPR middle "${screenheight} / 2")
if(frametop LESS middle)
  message(FATAL_ERROR "the file option's window stands at ${frametop}, above the middle of the screen ${middle}")
endif()
expect_inside("the plot window" ${WORK}/plot.txt FILLS)
expect_inside("the end-of-plot question" ${WORK}/endofplot.txt)
expect_line("the end-of-plot question" ${WORK}/endofplot.txt focus "^focus Texte2 active$" "the focus on the answer box")
expect_inside("the check's page" ${WORK}/report.txt)
expect_line("the check's page" ${WORK}/report.txt "control Commande1" " front$" "the ok button in front of the picture")

# The band in its grey-blue inside the plot's pale yellow frame while the
# mouse is dragged, and nowhere once it is released.
expect_colours("the dragged band" ${WORK}/band.png ffffcc c2d6e7)
execute_process(COMMAND ${PIXELS} ${WORK}/released.png ffffcc c2d6e7
  RESULT_VARIABLE kept ERROR_VARIABLE why)
if(kept EQUAL 0)
  message(FATAL_ERROR "the band is still on the plot after the release")
endif()
if(NOT why MATCHES "c2d6e7")
  message(FATAL_ERROR "the released plot could not be checked: ${why}")
endif()
