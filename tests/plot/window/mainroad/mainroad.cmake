# The plotting main road end to end through the program: a copy of the
# demonstration set of positive values opened and plotted through the main
# window's menu, the mouse filter ticked in the options dialog, the cursor
# read out at three points, a rectangle dragged out, the right button that
# closes the plot so that it goes on in the next window, where only the
# points inside the rectangle are drawn on its scales; then the plot ends and
# the program quits. The program must end with 0 and leave the data file
# unchanged but for its state tag; the saved texts and pictures are then
# checked by the PlotWindowMainRoad tests of test_plot_window.
#
#   cmake -DQUOREL=<program> -DCHECKS=<test_plot_window> -DDEMO=<demo .xy>
#         -DWORK=<empty folder> -P mainroad.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})

# Picture positions are twips of the plot picture (15 a pixel).
quorel_open_lines(opening ${data})
quorel_plotstart_lines(plotting)
# a click on the zoomed plot ends it
quorel_plotend_lines(ending 2)
file(WRITE ${WORK}/script.txt
"${opening}${plotting}# no polar graph
box no
# the options dialog with the mouse filter
click Feuille7.Coche8
click Feuille7.commande1
wait Feuille1(1)
snap Feuille1(1).Image1 ${WORK}/plot1.png
# the read-out at three points: inside the plot, left of the y axis, below the x axis
mouse Feuille1(1).Image1 move 5250 5700
text Feuille1(1).Image1 ${WORK}/readout1.txt
mouse Feuille1(1).Image1 move 300 9000
text Feuille1(1).Image1 ${WORK}/readout2.txt
mouse Feuille1(1).Image1 move 10500 10500
text Feuille1(1).Image1 ${WORK}/readout3.txt
# a rectangle from pixel (200, 200) to (600, 500), its band seen before the
# release takes it away
mouse Feuille1(1).Image1 down 3000 3000
mouse Feuille1(1).Image1 move 6000 5000
mouse Feuille1(1).Image1 move 9000 7500
snap Feuille1(1).Image1 ${WORK}/band.png
mouse Feuille1(1).Image1 up 9000 7500
# the right button closes the plot; it goes on in the next window
mouse Feuille1(1).Image1 down 6000 6000 right
mouse Feuille1(1).Image1 up 6000 6000 right
box no
click Feuille7.commande1
wait Feuille1(2)
snap Feuille1(2).Image1 ${WORK}/zoomed.png
text Feuille1(2).Image1 ${WORK}/zoomed.txt
${ending}click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt TIMEOUT 90)

expect_same_past_tag("the data file" ${DEMO} ${data})

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QUOREL_MAINROAD=${WORK}
    ${CHECKS} --gtest_filter=PlotWindowMainRoad.*
  RESULT_VARIABLE checked
  OUTPUT_VARIABLE report
  ERROR_VARIABLE report
  TIMEOUT 60)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the outputs of the run: ${report}")
endif()
