# Text printed on the program's drawing surfaces, driven by a script: a copy
# of the demonstration set opened from the menu and plotted in the language
# LANG (A English, F French), the defaults taken. The presentation window's
# rows and the plot's title, labels and information line are printed on
# picture boxes in the unsmoothed font they are measured in; both windows
# are snapped with their printed texts.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DDEMO=<demo .xy>
#         -DLANG=<A|F> -DWORK=<empty folder> -P printedtext.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})

quorel_open_lines(opening ${data} LANG ${LANG})
quorel_plotstart_lines(plotting LANG ${LANG} PRESENTATION
  "snap Feuille1.Image1 ${WORK}/presentation.png"
  "text Feuille1.Image1 ${WORK}/presentation.txt")
quorel_menus(${LANG})
file(WRITE ${WORK}/script.txt "${opening}${plotting}click Feuille7.Commande1
wait Feuille1(1)
snap Feuille1(1).Image1 ${WORK}/plot.png
text Feuille1(1).Image1 ${WORK}/plot.txt
click Feuille1(1).Image1
box ok
click Feuille3.Commande1
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt)

# The presentation's heading in the language of the menus, its rows in black
# on their pale yellow.
if(LANG STREQUAL "F")
  set(heading "PROGRAMME   Q  U  O  R  E  L")
else()
  set(heading "PROGRAM   Q  U  O  R  E  L")
endif()
file(READ ${WORK}/presentation.txt presented)
string(FIND "${presented}" "${heading}" at)
if(at LESS 0)
  message(FATAL_ERROR "the presentation does not show its heading \"${heading}\":\n${presented}")
endif()
expect_colours("the presentation" ${WORK}/presentation.png ffffcc 000000)
# The plot's title, the set's, printed over its picture with the curves.
file(READ ${WORK}/plot.txt plotted)
string(FIND "${plotted}" "Sine and cosine" at)
if(at LESS 0)
  message(FATAL_ERROR "the plot does not show the set's title:\n${plotted}")
endif()
expect_colours("the plot" ${WORK}/plot.png ffffcc 00ffff 000080)
