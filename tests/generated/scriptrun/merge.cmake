# The merge end to end through the program: "fusion" from the menu, two
# demonstration data sets (the sine and cosine, the histogram) selected in
# the open dialog, the merged set named in the save dialog and its graph
# parameters answered; the merged set is then plotted, and the picture of
# the plot must show the curves of both sets in their colours.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DDEMO=<demonstration folder>
#         -DWORK=<empty folder> -P merge.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
quorel_graphparams_lines(params "Merged")
# The selection opens each set into working members beside it: the sets
# are copies of the work's own.
file(COPY ${DEMO}/sine_cosine.xy ${DEMO}/histogram.xy DESTINATION ${WORK})
set(data ${WORK}/merged.xy)

quorel_plot_lines(plot ${WORK}/plot.png ${WORK}/plot.txt)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.mnufusion1
# the introduction on the report page
click Feuille1.Commande1
# message 344: the sets are xy files
box ok
dialog ${WORK}/sine_cosine.xy
# the report page asks for the second set
click Feuille1.Commande1
dialog ${WORK}/histogram.xy
# message 345: no other set (the default), then confirmed
click Feuille3.Commande1
type feuille13.Text2 yes
click feuille13.commande1
# the name of the result in the save dialog
click Feuille3.Commande1
dialog ${data}
${params}wait Feuille2
${plot}click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt)

# No working member of the selected sets, nor their in-use marker, is left
# beside them.
expect_no_members(sine_cosine histogram)

# 101 + 2 + 3 curves of 62 + 2 + 41 + 41 + 8 points of 30 + 2 + 2 + 25
# comments of 82 + 2 bytes.
expect_size("the merged set" ${data} 5047)

# The title and the curves' names on the plot; the three curves inside the
# pale yellow frame, each in its colour: the sine cyan, the cosine navy, the
# histogram's curve red.
expect_plot(${WORK}/plot.txt ${WORK}/plot.png TEXTS "Merged" "sine" "cosine" "number of adults"
  COLOURS 00ffff 000080 ff0000)
