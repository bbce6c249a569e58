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
type Feuille3.Texte2 ${read}
click Feuille3.Commande1
box yes
# message 171: no tuning for this screen and font
box ok
# the offer of a polar graph: no
box no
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

# The title and the eight class names, all on the x label row, left to
# right in the order of the classes.
expect_texts("the plot" ${WORK}/plot.txt "Heights of 200 adults")
# The bars in cyan inside the pale yellow frame.
expect_colours("the plot" ${WORK}/plot.png ffffcc 00ffff)
file(STRINGS ${WORK}/places.txt places)
set(names 150-155 155-160 160-165 165-170 170-175 175-180 180-185 185-190)
set(xs)
set(row "")
foreach(name ${names})
  set(found "")
  foreach(place ${places})
    if(place MATCHES "^([-0-9.]+) ([-0-9.]+) +${name} *$")
      set(found ${CMAKE_MATCH_1})
      if(row STREQUAL "")
        set(row ${CMAKE_MATCH_2})
      elseif(NOT row STREQUAL CMAKE_MATCH_2)
        message(FATAL_ERROR "${name} is printed at y ${CMAKE_MATCH_2}, not on the row ${row} of the others")
      endif()
    endif()
  endforeach()
  if(found STREQUAL "")
    message(FATAL_ERROR "the plot lacks the class name ${name}:\n${places}")
  endif()
  list(APPEND xs ${found})
endforeach()
# Left to right in the order of the classes.
set(previous -1)
foreach(x ${xs})
  if(NOT x GREATER previous)
    message(FATAL_ERROR "the class names are not left to right: ${xs}")
  endif()
  set(previous ${x})
endforeach()
