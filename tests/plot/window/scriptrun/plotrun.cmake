# The program run end to end: a copy of the demonstration data set opened
# through the main window's menu, its presentation on the plot window, the
# file read again through the open dialog and plotted with both curves, the
# plot ended with an empty answer, then the program quits. The texts of the
# presentation must be the English table, the picture of the plot must show
# both curves' colours inside the frame, and the data file must come back
# unchanged apart from its state tag (bytes 1-5).
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DDEMO=<demo .xy>
#         -DEXPECTED=<presentation texts> -DWORK=<empty folder> -P plotrun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})

quorel_plot_lines(plot ${WORK}/plot.png ${WORK}/plot.txt
  PRESENTATION "text Feuille1.Image1 ${WORK}/presentation.txt" "snap Feuille1 ${WORK}/presentation.png")
quorel_open_lines(opening ${data})
file(WRITE ${WORK}/script.txt
"${opening}${plot}click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt)

# The presentation is the English table: its title, its first line and the
# last one, which tells how to go on.
expect_texts("the presentation" ${WORK}/presentation.txt
  "PROGRAM   Q  U  O  R  E  L"
  "This program enables to visualize on screen plots"
  "The number of curves is limited to 25."
  "(click on the screen or on the 'p' key to send to printer).")
expect_snapshots(presentation)

# The plot's title, the x graduations from 0 to 2 pi and both curves' names;
# both curves inside the pale yellow frame: the sine in cyan, the cosine in
# navy.
expect_plot(${WORK}/plot.txt ${WORK}/plot.png TEXTS "Sine and cosine" "0.00" "6.02" "sine" "cosine"
  COLOURS 00ffff 000080)

expect_same_past_tag("the data file" ${DEMO} ${data})
get_filename_component(title ${name} NAME_WE)
expect_no_members(${title})
