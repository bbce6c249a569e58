# The bar graph of the histogram demonstration set through the program, in
# English (LANG=A) or in French (LANG=F): the set opened from the menu, its
# presentation clicked away, the file read again and plotted as bars from
# the options dialog. The picture's texts must hold the title and the eight
# class names, each at the place the label spacing gives it.
#
#   cmake -DQUOREL=<program> -DDEMO=<histogram .xy> -DLANG=<A or F>
#         -DWORK=<empty folder> -P histogram.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})

if(LANG STREQUAL "F")
  # The language command (its English item while the menus are English),
  # then the French items.
  set(language "click Feuille2.mnulang1
input F
wait Feuille2
")
  set(open mnuopen1)
  set(plot mnuquore1)
  set(quit mnuquit)
else()
  set(language "")
  set(open mnuopen)
  set(plot mnuquore)
  set(quit mnuquit1)
endif()

file(WRITE ${WORK}/script.txt
"# the first-use notice of the main window
box ok
wait Feuille2
${language}click Feuille2.${open}
dialog ${data}
click Feuille2.${plot}
wait Feuille1
click Feuille1.Image1
# the file option: read a file, the one already open
type Feuille3.Texte2 r
click Feuille3.Commande1
box yes
# message 171: no tuning for this screen and font
box ok
# the options dialog: bars
click Feuille7.Option8
click Feuille7.Commande1
wait Feuille1(1)
snap Feuille1(1).Image1 ${WORK}/plot.png
text Feuille1(1).Image1 ${WORK}/plot.txt
textat Feuille1(1).Image1 ${WORK}/places.txt
click Feuille1(1).Image1
# message 271
box ok
# the end-of-plot question: an empty answer ends the plot
click Feuille3.Commande1
click Feuille2.${quit}
")

quorel_run(${WORK}/script.txt)
