# The legends of the trend plot of the multiplicative deseasonalisation in
# the program's language LANGUAGE (F or A): chosen from the main window's
# menu, a quarterly series of three years typed in without saving, the
# multiplicative model, the tables loaded; the texts of the plot of both
# series are saved with their places and its picture snapped, then the run
# is left at the tests. The legend of the deseasonalised values starts at
# its column, or after the raw values' legend when that one, longer in
# French, reaches the column: the two never run into each other.
#
#   cmake -DQUOREL=<program> -DLEGENDS=<legend checker> -DLANGUAGE=<F|A> -DWORK=<empty folder>
#         -P legends.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()
if(LANGUAGE STREQUAL "F")
  # Key 2 of the settings holds the language the program starts in.
  file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")
  set(raw "LOGARITHME DES VALEURS BRUTES")
  set(deseasoned "LOGARITHME DES VALEURS DESAISONNALISEES")
else()
  set(raw "LOGARITHM. BRUTTO VALUES")
  set(deseasoned "LOGARITHM. DESEASONNED VALUES")
endif()

set(values 12.5 8.25 10.75 15.5 13.25 9.5 11.25 16.75 14.5 10.25 12.75 17.5)
set(typed "")
foreach(value IN LISTS values)
  string(APPEND typed "type feuille13.Text2 ${value}\nclick feuille13.commande1\n")
endforeach()
quorel_tables_lines(tables 100 10)

quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.mnudeseas1
# 296, 297 no (typed values), 307 no (not saved)
box ok
box no
box no
type feuille13.Text2 t
click feuille13.commande1
type feuille13.Text2 12
click feuille13.commande1
# 3 years confirmed
box yes
${typed}# 318, then the model-choice plot and the multiplicative model
box ok
wait Feuille1
click Feuille1.Commande1
type feuille13.Text2 *
click feuille13.commande1
# 331, then the viewer
box ok
wait Feuille5
click Feuille5.Commande1
# the tables' notice and the sizes notice, then both sizes
${tables}# both series with their legends
wait Feuille1
textat Feuille1.Image1 ${WORK}/series.txt
snap Feuille1.Image1 ${WORK}/series.png
click Feuille1.Commande1
wait Feuille1
click Feuille1.Commande1
# the tests at 5% left, and the run with them
click feuille13.commande2
box no
wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt TIMEOUT 90)

# The places of both legends, from the texts printed with their places.
file(STRINGS ${WORK}/series.txt printed ENCODING UTF-8)
set(rawx "")
set(deseasonedx "")
foreach(line IN LISTS printed)
  if(line MATCHES "^([-0-9.]+) ([-0-9.]+) (.*)$")
    if(CMAKE_MATCH_3 STREQUAL "${raw}")
      set(rawx ${CMAKE_MATCH_1})
      set(rawy ${CMAKE_MATCH_2})
    elseif(CMAKE_MATCH_3 STREQUAL "${deseasoned}")
      set(deseasonedx ${CMAKE_MATCH_1})
      set(deseasonedy ${CMAKE_MATCH_2})
    endif()
  endif()
endforeach()
if(rawx STREQUAL "" OR deseasonedx STREQUAL "")
  message(FATAL_ERROR "the legends are not on the plot:\n${printed}")
endif()
if(NOT rawx EQUAL 50 OR NOT rawy STREQUAL deseasonedy OR deseasonedx LESS 250)
  message(FATAL_ERROR "the legends are not on their row at their columns: ${rawx} ${rawy}, ${deseasonedx} ${deseasonedy}")
endif()
# In the picture the raw values' legend (red) ends before the other (black)
# starts, on the legends' row.
list(GET printed 0 scale)
if(NOT scale MATCHES "^# scale ([-0-9.]+) ([-0-9.]+) ([0-9.]+) ([0-9.]+) pixels")
  message(FATAL_ERROR "the texts of the plot have no scale: ${scale}")
endif()
execute_process(COMMAND ${LEGENDS} ${WORK}/series.png ${rawy} ${deseasonedx}
    ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4}
  RESULT_VARIABLE apart ERROR_VARIABLE why)
if(NOT apart EQUAL 0)
  message(FATAL_ERROR "the legends run into each other: ${why}")
endif()
