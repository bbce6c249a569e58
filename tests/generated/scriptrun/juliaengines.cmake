# One Julia image of an asymmetric window drawn by both engines through the
# program, then zoomed by the same rectangle dragged over it: the
# companion's bitmap in a first run, the in-program engine in a second.
# Each engine's picture of a window must be the other's: the same region of
# the complex plane, the right way up, and the zoom the same Julia set.
#
#   cmake -DQUOREL=<program> -DSAME=<picture comparer> -DWORK=<empty folder> -P juliaengines.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
# Each run in a work folder of its own, the pictures kept in the test's.
set(root ${WORK})
set(WORK ${root}/bitmap)
quorel_work()
set(models ${WORK}/drives/c/temp/z312)
quorel_model_lines(plot1 1)
quorel_model_lines(plot2 2)
quorel_plotend_lines(end1 1)
quorel_plotend_lines(end2 2)
quorel_start_lines(starting)

# The view dialog on a Julia image of the constant -0.8 + 0.156i over a
# window: lines of the script in <var>.
function(julia_view var x1 x2 y1 y2)
  set(${var} "click Feuille2.mnusuitcomp2
click fboxf.Option2
type fboxf.Text1 ${x1}
type fboxf.Text2 ${x2}
type fboxf.Text3 ${y1}
type fboxf.Text4 ${y2}
type fboxf.Text5 -0.8
type fboxf.Text6 0.156
click fboxf.commande1
" PARENT_SCOPE)
endfunction()

# Above the real axis and left of the imaginary one: the image is neither
# its own mirror nor its own turn.
julia_view(first -1.6 0.4 -0.2 0.9)
# The zoom choice of the click menu (the right button), then a rectangle
# dragged over the image as a user zooms.
set(zoom "mouse Feuille1(1).Image1 down 6000 6000 right
mouse Feuille1(1).Image1 up 6000 6000 right
dialog 0
mouse Feuille1(1).Image1 down 2000 2500
mouse Feuille1(1).Image1 move 4000 4000
mouse Feuille1(1).Image1 move 6500 5500
mouse Feuille1(1).Image1 up 6500 5500
")
file(WRITE ${WORK}/bitmap.txt
"${starting}${first}wait Feuille2
${plot1}idle 60000
snap Feuille1(1).Image1 ${root}/bitmap.png
${zoom}${end1}${plot2}idle 60000
snap Feuille1(2).Image1 ${root}/bitmapzoom.png
${end2}click Feuille2.mnuquit1
")
quorel_run(${WORK}/bitmap.txt TIMEOUT 120)

# The zoomed model's window, as the renderer wrote it.
file(STRINGS ${models}/mdl1.txt zoomed)
set(window)
foreach(k 0 1 2 3)
  list(GET zoomed ${k} line)
  string(REGEX REPLACE "^[^=]*=" "" value "${line}")
  list(APPEND window ${value})
endforeach()
list(GET window 1 x2)
if(x2 STREQUAL "0.4")
  message(FATAL_ERROR "the zoom rendered the first window again: ${zoomed}")
endif()

# The in-program engine over the first window, then the same drag (each
# image with its timing box).
set(WORK ${root}/inprogram)
quorel_work()
file(WRITE ${WORK}/inprogram.txt
"${starting}click Feuille2.mnufractal1
click rboxr.Check1(1)
click rboxr.commande1
${first}box ok
wait Feuille2
${plot1}idle 60000
snap Feuille1(1).Image1 ${root}/inprogram.png
${zoom}box ok
${end1}${plot2}idle 60000
snap Feuille1(2).Image1 ${root}/inprogramzoom.png
${end2}click Feuille2.mnuquit1
")
quorel_run(${WORK}/inprogram.txt TIMEOUT 120)

foreach(pair "bitmap;inprogram" "bitmapzoom;inprogramzoom")
  list(GET pair 0 a)
  list(GET pair 1 b)
  execute_process(COMMAND ${SAME} ${root}/${a}.png ${root}/${b}.png
    RESULT_VARIABLE same OUTPUT_VARIABLE found ERROR_VARIABLE why)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "the bitmap engine's ${a}.png is not the in-program engine's ${b}.png: ${found}${why}")
  endif()
  message(STATUS "${a} and ${b}: ${found}")
endforeach()
