# The line-script command end to end through the program: the main window's
# menu item, a lines file of three lines chosen in the open dialog, the
# questions answered (no border, no link), both scripts and the data set
# named in the save dialog. The console must hold the introduction and the
# three equations, the scripts must equal their golden copies (the date
# masked), and the data set must open through the menu and plot its lines
# inside the frame.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DLINES=<lines file>
#         -DGOLDEN=<golden folder> -DWORK=<empty folder> -DMENU=<menu item>
#         -P linescriptrun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/golden.cmake)
quorel_work(FOLDERS drawings out)
quorel_graphparams_lines(params "Three lines" COMMENTS)
file(COPY ${LINES} DESTINATION ${WORK}/drawings)
get_filename_component(linesname ${LINES} NAME)
set(data ${WORK}/out/three.xy)
set(ok "click Feuille3.Commande1")

quorel_open_lines(reopening ${data} AGAIN)
# the plot's options dialog taken as it stands
quorel_plot_lines(plotting ${WORK}/plot.png ${WORK}/plot.txt)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.${MENU}
# the number of lines: the file's header gives it
type Feuille3.Texte2 0
${ok}
# the source: an empty answer chooses a file
${ok}
dialog ${WORK}/drawings/${linesname}
# no border; the link question stands over the console of equations, whole
# once the prompt is up again
${ok}
wait Feuille3
text Feuille1.Image1 ${WORK}/console.txt
# no link
${ok}
# the output script
${ok}
dialog ${WORK}/out/three.qs
# message 1193: the script's path
box ok
# the data set, its curves named by their equations
type Feuille3.Texte2 y
${ok}
${ok}
dialog ${WORK}/out/three
${params}${reopening}${plotting}click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt ENV LC_ALL=C)

# The console: the introduction and one equation per line.
expect_texts("the console" ${WORK}/console.txt
  "This is a program to calculate functions from points."
  "You will have to input two points per line and input the coordinates of these points"
  "For more information, see into the technical assistance."
  "equation 1 : y=0* x + 0"
  "equation 2 : y=0.125* x + 4.875"
  "equation 3 : y=0.5* x + 9")

# Both scripts equal their golden copies, with the date of the run and the
# folder of this run masked.
expect_golden_script(three.qs linescript_three.qs)
expect_golden_script(three_v3.qs linescript_three_v3.qs)

# 101 + 2 + 3 curves of 62 + 2 + 6 points of 30 + 2 + 2 + 25 comments of 82
# + 2 bytes.
expect_size("the saved set" ${data} 2527)

# The lines inside the pale yellow frame: the second curve's navy and the
# third's red (the first lies on the frame's lower edge, y = 0).
expect_colours("the plot" ${WORK}/plot.png ffffcc 000080 ff0000)
