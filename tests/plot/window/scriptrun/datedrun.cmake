# The dated demonstration set as a first user plots it, in English (LANG=A)
# or in French (LANG=F): opened from the menu with no question about its
# name, its presentation clicked away, the file read again, a plain plot,
# the options as they stand, then no weighted display. The set stores its x
# shift, so its twelve months spread over the plot: the month names of the
# graduations stand left to right across the frame on one row, the x range
# of the information line runs from the first day (0) to the last (334),
# and the curve is drawn inside the frame.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DDEMO=<dated .xy>
#         -DLANG=<A or F> -DWORK=<empty folder> -P datedrun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})

quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(months jan fév avr mai jul aoû oct nov)
else()
  set(months jan feb apr may jul aug oct nov)
endif()

quorel_open_lines(opening ${data} LANG ${LANG})
quorel_plotstart_lines(plotting LANG ${LANG})
file(WRITE ${WORK}/script.txt
"${opening}${plotting}click Feuille7.Commande1
wait Feuille1(1)
snap Feuille1(1).Image1 ${WORK}/plot.png
textat Feuille1(1).Image1 ${WORK}/places.txt
mouse Feuille1(1).Image1 down 6000 6000
mouse Feuille1(1).Image1 up 6000 6000
# message 271, then the weighted passes: none, confirmed
box ok
click pboxp.Option3
click pboxp.commande1
box yes
# the end-of-plot question: an empty answer ends the plot
click Feuille3.Commande1
click Feuille2.${quit}
")

quorel_run(${WORK}/script.txt)

expect_label_row("the month name" ${WORK}/places.txt xs ${months})
# Spread over the width of the picture (800 of the scale), not crowded at
# one edge.
list(GET xs 0 first)
list(GET xs -1 last)
if(first GREATER 100 OR last LESS 600)
  message(FATAL_ERROR "the month names span ${first} to ${last} only")
endif()

expect_texts("the plot" ${WORK}/places.txt "Monthly mean temperature 2023" "x1,2=.00,334.00")
expect_colours("the plot" ${WORK}/plot.png ffffcc 00ffff)
expect_no_members(monthly_temperature)
