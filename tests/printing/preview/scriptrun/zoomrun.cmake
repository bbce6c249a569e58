# The print preview of a zoomed plot, through the menus: a set plotted with
# the mouse filter, a rectangle dragged on it, the right button going on in
# the next window, which plots the points inside the rectangle on their own
# scales; that plot ended, then the preview of the menu and its print
# button. The viewer's picture and the printed page must show the zoomed
# window's graph: every graduation the window printed is printed there too
# (the whole set's graph has other ones), and both curves are drawn.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DDEMO=<demo .xy>
#         -DLANG=<E|F> -DWORK=<empty folder> -P zoomrun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)

quorel_work(COPY ${DEMO})
quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(preview mnuaperçu)
else()
  set(preview mnuaperçu1)
endif()

quorel_open_lines(opening ${data} LANG ${LANG})
quorel_plotstart_lines(plotting LANG ${LANG})
# After message 171 the polar offer, then the options with the mouse filter;
# the rectangle in twips of the picture; the right button's click and the
# polar offer again before the next window's options.
file(WRITE ${WORK}/script.txt "${opening}${plotting}box no
click Feuille7.Coche8
click Feuille7.Commande1
wait Feuille1(1)
mouse Feuille1(1).Image1 down 3000 3000
mouse Feuille1(1).Image1 move 6000 5000
mouse Feuille1(1).Image1 move 9000 7500
mouse Feuille1(1).Image1 up 9000 7500
mouse Feuille1(1).Image1 down 6000 6000 right
mouse Feuille1(1).Image1 up 6000 6000 right
box no
click Feuille7.Commande1
wait Feuille1(2)
snap Feuille1(2).Image1 ${WORK}/zoomed.png
text Feuille1(2).Image1 ${WORK}/zoomed.txt
mouse Feuille1(2).Image1 down 6000 6000
mouse Feuille1(2).Image1 up 6000 6000
box ok
click Feuille3.Commande1
wait Feuille2
click Feuille2.${preview}
dialog orientation=landscape
wait Feuille5
snap Feuille5.Image1 ${WORK}/preview.png
text Feuille5.Image1 ${WORK}/preview.txt
click Feuille5.commande2
wait Feuille5
click Feuille5.commande1
wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt TIMEOUT 90)

# The graduations a saved text holds: its lines that are a number alone.
function(graduations file out)
  printed_lines(${file} lines)
  list(FILTER lines INCLUDE REGEX "^-?[0-9]+\\.[0-9]+$")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

graduations(${WORK}/zoomed.txt window)
list(LENGTH window count)
if(count LESS 10)
  message(FATAL_ERROR "the zoomed window printed only ${count} graduations: ${window}")
endif()
graduations(${WORK}/preview.txt previewed)
expect_lines("the preview" "${previewed}" ${window})

expect_colours("the zoomed window" ${WORK}/zoomed.png ffffcc 00ffff 000080)
expect_colours("the preview" ${WORK}/preview.png ffffff 00ffff 000080)

# The printed page: the window's graduations as text, both curves drawn.
set(printed ${WORK}/home/Documents/quorel.pdf)
render_printed(${WORK}/page)
expect_colours("the printed page" ${WORK}/page.png ffffff 00ffff 000080)
execute_process(COMMAND pdftotext -layout ${printed} ${WORK}/page.txt RESULT_VARIABLE read)
if(NOT read EQUAL 0)
  message(FATAL_ERROR "pdftotext cannot read the printed page")
endif()
file(READ ${WORK}/page.txt page)
string(REGEX MATCHALL "-?[0-9]+\\.[0-9]+" onpage "${page}")
expect_lines("the printed page" "${onpage}" ${window})
