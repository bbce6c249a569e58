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

quorel_menus(${LANG})

quorel_open_lines(opening ${data} LANG ${LANG})
# The offer of a polar graph answered no, then bars in the options dialog.
quorel_plot_lines(plotting ${WORK}/plot.png ${WORK}/plot.txt LANG ${LANG} NOVARIATION
  OPTIONS "box no" "click Feuille7.Option8" TEXTAT ${WORK}/places.txt)
file(WRITE ${WORK}/script.txt
"${opening}${plotting}click Feuille2.${quit}
")

quorel_run(${WORK}/script.txt)

# The title and the eight class names, all on the x label row, left to
# right in the order of the classes.
expect_texts("the plot" ${WORK}/plot.txt "Heights of 200 adults")
# The bars in cyan inside the pale yellow frame.
expect_colours("the plot" ${WORK}/plot.png ffffcc 00ffff)
expect_label_row("the class name" ${WORK}/places.txt xs
  150-155 155-160 160-165 165-170 170-175 175-180 180-185 185-190)
