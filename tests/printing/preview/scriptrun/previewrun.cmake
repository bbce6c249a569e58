# The print preview through the program, driven by a script: a copy of the
# demonstration set opened through the menu and plotted, the message window
# answered, then the preview of the menu with its print dialog; the viewer's
# picture is saved and must show both curves inside the frame, its print
# button prints the plot on the PDF printer (whose page must show them too)
# and its close button closes it.
#   RUN=plain    a plain plot (white paper);
#   RUN=surface  a surface plot, whose viewer waits modeless: after the print
#                the viewer is still there and its picture still shows both
#                curves (on the paper colour of a surface plot); the printed
#                page shows both curves' filled areas inside its frame.
#   RUN=polar    the polar plot of the histogram set (no variation offer; the
#                polar question answered yes), modeless as a surface: its
#                picture, repainted by the viewer, shows the red ring values
#                over the fill, before and after the print.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DFILLS=<fill checker>
#         -DDEMO=<demo .xy> -DRUN=<run> -DWORK=<empty folder> -P previewrun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)

quorel_work(COPY ${DEMO})
if(RUN STREQUAL "plain")
  set(plottype "")
  set(paper ffffff)
elseif(RUN STREQUAL "surface")
  set(plottype "click Feuille7.Option6\n")
  set(paper ffffcc)
elseif(RUN STREQUAL "polar")
  # the polar question, after message 171
  set(plottype "box yes\n")
else()
  message(FATAL_ERROR "unknown run ${RUN}")
endif()

# The plot: its presentation clicked away, the file read again, a plain plot,
# message 171, the options as they stand; the window's end, message 271 and
# the end-of-plot question; then the preview.
quorel_open_lines(opening ${data})
if(RUN STREQUAL "polar")
  quorel_plotstart_lines(plotting NOVARIATION)
else()
  quorel_plotstart_lines(plotting)
endif()
file(WRITE ${WORK}/script.txt "${opening}${plotting}${plottype}click Feuille7.Commande1
wait Feuille1(1)
click Feuille1(1).Image1
box ok
click Feuille3.Commande1
wait Feuille2
click Feuille2.mnuaperçu1
dialog orientation=landscape
wait Feuille5
snap Feuille5.Image1 ${WORK}/preview.png
click Feuille5.commande2
wait Feuille5
snap Feuille5.Image1 ${WORK}/printed.png
click Feuille5.commande1
wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt)
if(RUN STREQUAL "polar")
  # The ring values in their red over the fill (the labels the fill's
  # drawing prints with the class names), the picture repainted by the
  # viewer, before and after the print.
  expect_colours("the preview" ${WORK}/preview.png whole ff0000)
  expect_colours("the preview after its print" ${WORK}/printed.png whole ff0000)
  return()
endif()
# The sine in cyan, the cosine in navy, inside the frame of the paper colour,
# before and after the print. A surface's fills cross most rows of the
# paper colour, which the frame is found from: its areas are checked as
# the printed page's are.
if(RUN STREQUAL "surface")
  expect_fills("the preview" ${WORK}/preview.png 00ffff 000080)
  expect_fills("the preview after its print" ${WORK}/printed.png 00ffff 000080)
else()
  expect_colours("the preview" ${WORK}/preview.png ${paper} 00ffff 000080)
  expect_colours("the preview after its print" ${WORK}/printed.png ${paper} 00ffff 000080)
endif()

render_printed(${WORK}/page)
if(RUN STREQUAL "surface")
  expect_fills("the printed page" ${WORK}/page.png 00ffff 000080)
else()
  expect_colours("the printed page" ${WORK}/page.png ffffff 00ffff 000080)
endif()
