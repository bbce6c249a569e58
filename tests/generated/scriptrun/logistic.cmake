# The logistic sequence end to end through the program: "suites logistic 1"
# from the menu, the coefficient varied, the new set named in the save
# dialog, 50 points for r from 2.5 to 3 (five curves) from the first term
# 0.2, curve 1 keeping its proposed name, the graph parameters and comments
# answered; the set is then opened through the menu and plotted as a scatter
# of points, and the picture of the plot must show the curves' points inside
# the frame.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DWORK=<empty folder> -P logistic.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
quorel_graphparams_lines(params "Logistic" COMMENTS)
set(data ${WORK}/logistic.xy)

# The options dialog: a scatter of points.
quorel_plot_lines(plot ${WORK}/plot.png ${WORK}/plot.txt OPTIONS "click Feuille7.Option5")
quorel_open_lines(reopening ${data} AGAIN)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.mnusuite12
# vary the coefficient
type Feuille3.Texte2 1
click Feuille3.Commande1
dialog ${WORK}/logistic
# 50 points, r from 2.5 to 3, first term 0.2
type Feuille3.Texte2 50
click Feuille3.Commande1
type Feuille3.Texte2 2.5-3
click Feuille3.Commande1
type Feuille3.Texte2 0.2
click Feuille3.Commande1
# curve 1's name: the proposal
click Feuille3.Commande1
${params}${reopening}${plot}click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt)

# 101 + 2 + 5 curves of 62 + 2 + 250 points of 30 + 2 + 2 + 25 comments of
# 82 + 2 bytes.
expect_size("the saved set" ${data} 9971)

# The title and the first curve's name on the plot; the points inside the
# pale yellow frame, in the first curve's cyan.
expect_plot(${WORK}/plot.txt ${WORK}/plot.png TEXTS "Logistic" "r= 2.5" COLOURS 00ffff)
