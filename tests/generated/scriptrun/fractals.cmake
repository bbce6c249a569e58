# The Julia and Mandelbrot images through the program: "suites complex ju"
# from the menu with the view dialog's window, the image plotted from memory;
# a zoom rectangle after the click menu's zoom choice renders the zoomed
# model, which is plotted from memory in turn and stored in the model
# database by the click menu; the database is listed in the viewer and the
# view picked there is reproduced as a new model; then "fractales" switches
# to the in-program engine and the menu draws the image again (its timing
# box).
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DWORK=<empty folder> -P fractals.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
set(models ${WORK}/drives/c/temp/z312)
quorel_model_lines(plot1 1)
quorel_model_lines(plot2 2)
quorel_plotend_lines(end1 1)

quorel_view_lines(mandelbrot)
quorel_view_lines(engine ENGINE)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}${mandelbrot}${plot1}snap Feuille1(1).Image1 ${WORK}/plot1.png
# the zoom choice of the click menu (the right button), then a rectangle
mouse Feuille1(1).Image1 down 6000 6000 right
mouse Feuille1(1).Image1 up 6000 6000 right
dialog 0
mouse Feuille1(1).Image1 down 3000 3000
mouse Feuille1(1).Image1 move 4000 4000
mouse Feuille1(1).Image1 move 6000 5000
mouse Feuille1(1).Image1 up 6000 5000
${end1}${plot2}snap Feuille1(2).Image1 ${WORK}/zoomed.png
mouse Feuille1(2).Image1 down 6000 6000 right
mouse Feuille1(2).Image1 up 6000 6000 right
# the click menu stores the view under a title
dialog 4
type feuille13.Text2 myview
click feuille13.commande1
# message 271, the click of the option box
box ok
click Feuille3.Commande1
wait Feuille2
# the model database listed in the viewer; record 1 selected, then the view
# dialog of its reproduction taken as it stands
click Feuille2.mnudbmdl1
wait Feuille5
snap Feuille5 ${WORK}/list.png
click Feuille5.Commande3
type feuille13.Text2 1
click feuille13.commande1
click Feuille5.commande1
click fboxf.commande1
wait Feuille2
# the in-program engine, then the image again and its timing box
${engine}click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt)

# The first image in the renderer's outer bands, the zoomed one on the edge
# of the set (the rectangle was dragged out near it): its black and the
# scale's inner colours.
expect_colours("the first image" ${WORK}/plot1.png 0e42fd 0735fe)
expect_colours("the zoomed image" ${WORK}/zoomed.png whole 000000 3f9df4 46aaf3 4db7f1)

# Model 0 over the default window, model 1 over the zoom's window.
file(STRINGS ${models}/mdl0.txt first)
list(GET first 0 x1)
if(NOT x1 STREQUAL "x1=-1.75")
  message(FATAL_ERROR "model 0 starts with ${x1}")
endif()
file(STRINGS ${models}/mdl1.txt zoomed)
list(GET zoomed 1 x2)
if(x2 STREQUAL "x2=1.75")
  message(FATAL_ERROR "model 1 is not zoomed: ${zoomed}")
endif()

# The stored view reproduced: model 2 over the window of model 1.
file(STRINGS ${models}/mdl2.txt replayed)
list(SUBLIST zoomed 0 4 zoomwindow)
list(SUBLIST replayed 0 4 replaywindow)
if(NOT zoomwindow STREQUAL replaywindow)
  message(FATAL_ERROR "the reproduced model ${replaywindow} is not the stored view ${zoomwindow}")
endif()
if(NOT EXISTS ${WORK}/list.png)
  message(FATAL_ERROR "the viewer's list was not saved")
endif()

# One stored view of 78 bytes under its title.
file(SIZE ${models}/dbmdl.bin size)
if(NOT size EQUAL 78)
  message(FATAL_ERROR "the model database has ${size} bytes, not 78")
endif()
file(READ ${models}/dbmdl.bin title LIMIT 20 HEX)
# "myview" and 14 blanks
if(NOT title STREQUAL "6d79766965772020202020202020202020202020")
  message(FATAL_ERROR "the stored title is \"${title}\"")
endif()
