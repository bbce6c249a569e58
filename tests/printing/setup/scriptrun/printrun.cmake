# The print set-up through the program, driven by a script:
#   RUN=tofile   a copy of the demonstration set opened through the menu and
#                plotted with the print option ticked in the options dialog;
#                the colour question answered, the print dialog with print to
#                file and a path: the file is a valid PDF whose page shows
#                the two curves' colours;
#   RUN=tofile_surface  the same with a surface plot: the page shows the two
#                curves' filled areas inside its plot frame, across it;
#   RUN=test     the printer test of the menu, the dialog answered with
#                landscape, then the screen's capabilities of the display
#                modes menu: the boxes' texts are saved and compared;
#   RUN=test_fr  the printer test again with the program in French: the
#                box's text as shown.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DFILLS=<fill checker>
#         -DDEMO=<demo .xy> -DRUN=<run> -DWORK=<empty folder> -P printrun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)

quorel_work()

if(RUN STREQUAL "tofile" OR RUN STREQUAL "tofile_surface")
  if(RUN STREQUAL "tofile_surface")
    set(plottype "click Feuille7.Option6\n")
  else()
    set(plottype "")
  endif()
  get_filename_component(name ${DEMO} NAME)
  set(data ${WORK}/${name})
  configure_file(${DEMO} ${data} COPYONLY)
  # The plot: its presentation clicked away, the file read again, a plain
  # plot, message 171; the options with the print option; the colour
  # question, the print dialog and the print file; the window's end, then
  # message 271, the printer notice 217 and the end-of-plot question.
  quorel_printdir(printdir)
  quorel_open_lines(opening ${data})
  quorel_plotstart_lines(plotting)
  file(WRITE ${WORK}/script.txt "${opening}${plotting}${plottype}click Feuille7.check5
click Feuille7.Commande1
# the colour question
box yes
# the plot's print dialog
dialog tofile
# the plot's print file
dialog ${printdir}/plot.prn
wait Feuille1(1)
click Feuille1(1).Image1
box ok
box ok
click Feuille3.Commande1
click Feuille2.mnuquit1
")
  quorel_print_run(${WORK}/script.txt ${printdir} ${WORK}/plot.prn)
  if(NOT EXISTS ${WORK}/plot.prn)
    message(FATAL_ERROR "no print file at the chosen path")
  endif()
  execute_process(COMMAND qpdf --check ${WORK}/plot.prn RESULT_VARIABLE checked OUTPUT_VARIABLE why)
  if(NOT checked EQUAL 0)
    message(FATAL_ERROR "qpdf refuses the print file: ${why}")
  endif()
  render_page("the print file" ${WORK}/plot.prn ${WORK}/page)
  if(RUN STREQUAL "tofile_surface")
    expect_fills("the printed page" ${WORK}/page.png 00ffff 000080)
  else()
    # The paper is white; the sine in cyan, the cosine in navy.
    expect_colours("the printed page" ${WORK}/page.png ffffff 00ffff 000080)
  endif()
elseif(RUN STREQUAL "test" OR RUN STREQUAL "test_fr")
  # The printer test, its result between the emphasis marks, which the box
  # shows as emphasis, not as characters, on a line of its own; in English the screen's
  # capabilities follow.
  if(RUN STREQUAL "test_fr")
    # Key 2 of the settings holds the language the program starts in.
    file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")
    set(screen "")
    set(result "Un test sur l'utilisation de l'imprimante en mode portrait et paysage a été effectué."
      "Le mode de l'imprimante est : paysage" "Voulez vous changer l'orientation de l'imprimante ?")
  else()
    set(screen "click Feuille2.dispmod_screen1
text messagef ${WORK}/screen.txt
box ok
wait Feuille2
")
    set(result "A test upon the use of the printer in orientation portrait and landscape has been done."
      "The printer mode is : landscape" "Do you want to change the printer orientation ?")
  endif()
  quorel_start_lines(starting)
  file(WRITE ${WORK}/script.txt "${starting}click Feuille2.test_printer1
dialog orientation=landscape
text messagef ${WORK}/box.txt
box no
wait Feuille2
${screen}click Feuille2.mnuquit1
")
  quorel_run(${WORK}/script.txt)
  printed_lines(${WORK}/box.txt lines)
  # The result stands on a line of its own between the report and the
  # question.
  expect_lines("the printer test's box" "${lines}" ${result})
  if(RUN STREQUAL "test")
    printed_lines(${WORK}/screen.txt lines)
    expect_lines("the screen's capabilities" "${lines}"
      "(BITSPIXEL)  Color bits per Pixel:32" "(NUMRESERVED)  Reserved palette entries:20"
      "(COLORRES)  Actual color resolution:24")
  endif()
else()
  message(FATAL_ERROR "unknown run ${RUN}")
endif()
