# Three Julia/Mandelbrot plots of one session through the program, each
# plotted from memory and ended at the end-of-plot question: the companion's
# Mandelbrot image, its Julia image, then an image of the in-program engine.
# The prompt window is laid out again at every end of plot; the third end
# used to bring "Invalid property value" (a window height below 0). The run
# must end cleanly and the third plot show its image.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DWORK=<empty folder> -P fractalsession.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
quorel_model_lines(plot1 1)
quorel_model_lines(plot2 2)
quorel_model_lines(plot3 3)
quorel_plotend_lines(end1 1)
quorel_plotend_lines(end2 2)
quorel_plotend_lines(end3 3)

quorel_view_lines(mandelbrot)
quorel_view_lines(julia JULIA -0.8 0.156)
quorel_view_lines(engine ENGINE)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}# the companion's Mandelbrot image, plotted from memory and ended
${mandelbrot}${plot1}${end1}# its Julia image of the constant -0.8 + 0.156i, the same way
${julia}${plot2}${end2}# the in-program engine (its timing box), the third plot and its end
${engine}${plot3}# the in-program engine draws the image pixel by pixel: slow on a loaded machine
idle 60000
snap Feuille1(3).Image1 ${WORK}/third.png
${end3}click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt TIMEOUT 120)

# The blue field of the image and its paler rings around the set.
expect_colours("the third plot" ${WORK}/third.png whole 0735fe 0e42fd)
