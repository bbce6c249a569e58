# The print preview of a Julia/Mandelbrot model picture made by the default
# (companion) engine, through the program: "suites complex ju" with the view
# dialog as it stands, the image plotted from memory and the plot ended,
# then the preview of the menu and its print button. The end of the plot
# command deleted the bitmap made from the model picture; the preview makes
# it again: the viewer's picture and the printed page show the image (its
# blue field with the black set inside it), and no bitmap is left behind.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DWORK=<empty folder> -P modelrun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()
set(models ${WORK}/drives/c/temp/z312)
quorel_model_lines(plot 1)
quorel_plotend_lines(end 1)

quorel_view_lines(mandelbrot)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}${mandelbrot}${plot}${end}click Feuille2.mnuaperçu1
dialog orientation=landscape
wait Feuille5
snap Feuille5.Image1 ${WORK}/preview.png
click Feuille5.commande2
wait Feuille5
click Feuille5.commande1
wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt TIMEOUT 90)

# The set in black inside the blue field of the companion's colours.
expect_colours("the preview" ${WORK}/preview.png whole 0e42fd 000000)
render_printed(${WORK}/page)
expect_colours("the printed page" ${WORK}/page.png whole 0f42fd 000000)
foreach(left mdl0.bmp mdl0.bmpr)
  if(EXISTS ${models}/${left})
    message(FATAL_ERROR "the bitmap ${left} made for the preview is left behind")
  endif()
endforeach()
