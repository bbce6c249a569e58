# A weekly series from 1 March (a description made into a set), plotted
# through the menus in English (LANG=A) or in French (LANG=F) with the
# print option: its first point is labelled with its own day, 1 March, on
# the screen as on paper, and the read-out with the cursor on that label's
# place reads the same day.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DLANG=<A or F>
#         -DWORK=<empty folder> -P weeklyrun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()
set(data ${WORK}/weekly.xy)
execute_process(COMMAND ${MKXY} ${CMAKE_CURRENT_LIST_DIR}/../../../data/plot/weekly.txt ${data}
  RESULT_VARIABLE made ERROR_VARIABLE why)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "the weekly set cannot be made: ${why}")
endif()
quorel_menus(${LANG})
# The month's abbreviation, the same in both languages.
set(march mar)

quorel_open_lines(opening ${data} LANG ${LANG})
quorel_plotstart_lines(plotting LANG ${LANG})
quorel_printdir(printdir)
# The cursor a pixel right of the y axis (45 of the 800 of the scale on the
# offscreen square screen), on the first day.
file(WRITE ${WORK}/script.txt
"${opening}${plotting}click Feuille7.check5
click Feuille7.Commande1
# the colour question
box yes
# the plot's print dialog
dialog tofile
# the plot's print file
dialog ${printdir}/plot.prn
idle 60000
wait Feuille1(1)
textat Feuille1(1).Image1 ${WORK}/places.txt
mouse Feuille1(1).Image1 move 690 4500
textat Feuille1(1).Image1 ${WORK}/readout.txt
# message 271, the printer's notice and an empty end-of-plot answer
click Feuille1(1).Image1
box ok
box ok
click Feuille3.Commande1
click Feuille2.${quit}
")
quorel_print_run(${WORK}/script.txt ${printdir} ${WORK}/paper.pdf TIMEOUT 90)

# The day labels of the screen, the first at the y axis.
file(STRINGS ${WORK}/places.txt places ENCODING UTF-8 REGEX "^[0-9.]+ [0-9.]+ +[0-9]+ +[^ ]+ *$")
if(NOT places)
  message(FATAL_ERROR "no day label on the screen")
endif()
list(GET places 0 label)
string(REGEX REPLACE "^[0-9.]+ [0-9.]+ +" "" label "${label}")
string(REGEX REPLACE " +" " " label "${label}")
string(STRIP "${label}" label)
if(NOT label STREQUAL "1 ${march}")
  message(FATAL_ERROR "the first point is labelled \"${label}\" on the screen, not \"1 ${march}\"")
endif()
# The same day on paper.
execute_process(COMMAND pdftotext -layout ${WORK}/paper.pdf - OUTPUT_VARIABLE page RESULT_VARIABLE read)
if(NOT read EQUAL 0 OR NOT page MATCHES "(^|[ \n])1 ${march}")
  message(FATAL_ERROR "the printed page has no label \"1 ${march}\":\n${page}")
endif()
# The read-out on the first day.
file(STRINGS ${WORK}/readout.txt readout ENCODING UTF-8 REGEX "x= ")
if(NOT readout MATCHES "x= 1/3/2023 ")
  message(FATAL_ERROR "the read-out on the first day says: ${readout}")
endif()
