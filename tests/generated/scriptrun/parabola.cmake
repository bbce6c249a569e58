# The functions-to-points command end to end through the program: "progequa"
# from the menu, the new set named in the save dialog, one curve y = x * x
# (a of degree 2 over b = 1) from -2 by steps of 0.25 over 17 points, the
# graph parameters and comments answered; the set is then opened again
# through the menu and plotted, and the picture of the plot must show the
# parabola's colour inside the frame.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DWORK=<empty folder> -P parabola.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
quorel_graphparams_lines(params "Parabola" COMMENTS)
set(data ${WORK}/parabola.xy)

quorel_plot_lines(plot ${WORK}/plot.png ${WORK}/plot.txt)
quorel_open_lines(reopening ${data} AGAIN)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.defequat2
dialog ${WORK}/parabola
# one curve of 17 points from -2 by steps of 0.25
type feuille13.Text2 1
click feuille13.commande1
type feuille13.Text2 17
click feuille13.commande1
type feuille13.Text2 -2
click feuille13.commande1
type feuille13.Text2 0.25
click feuille13.commande1
# the degrees of a and b, their coefficients, the function confirmed
type Feuille3.Texte2 2
click Feuille3.Commande1
type Feuille3.Texte2 0
click Feuille3.Commande1
type Feuille3.Texte2 0
click Feuille3.Commande1
type Feuille3.Texte2 0
click Feuille3.Commande1
type Feuille3.Texte2 1
click Feuille3.Commande1
type Feuille3.Texte2 1
click Feuille3.Commande1
box yes
# the curve's name: the function's text
click Feuille3.Commande1
${params}${reopening}${plot}click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt)

# 101 + 2 + 62 + 2 + 17 points of 30 + 2 + 2 + 25 comments of 82 + 2 bytes.
expect_size("the saved set" ${data} 2733)

# The title and the curve's name on the plot; the parabola inside the pale
# yellow frame, in the first curve's cyan.
expect_plot(${WORK}/plot.txt ${WORK}/plot.png TEXTS "Parabola" "(x^2)/(1)" COLOURS 00ffff)
