# The deseasonalisation end to end: chosen from the main window's menu, a
# quarterly series of three years typed in without saving, the model-choice
# plot saved, the additive model, the result text of the viewer saved and
# compared with the coefficients and values worked out apart from the
# program (R's decompose), the tables loaded, and the program quits.
#
#   cmake -DQUOREL=<program> -DWORK=<empty folder> -P deseason.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()

set(values 12.5 8.25 10.75 15.5 13.25 9.5 11.25 16.75 14.5 10.25 12.75 17.5)
set(typed "")
foreach(value IN LISTS values)
  string(APPEND typed "type feuille13.Text2 ${value}\nclick feuille13.commande1\n")
endforeach()
quorel_tables_lines(tables 100 10)
quorel_forecast_lines(forecast 13 PAGE ${WORK}/forecast.txt)
quorel_couple_lines(couple 5 13 PAGE ${WORK}/couple.txt)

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
${typed}# 318, then the model-choice plot
box ok
wait Feuille1
snap Feuille1.Image1 ${WORK}/choice.png
click Feuille1.Commande1
type feuille13.Text2 +
click feuille13.commande1
# 331, then the viewer
box ok
wait Feuille5
text Feuille5.Texte1 ${WORK}/result.txt
click Feuille5.Commande1
# the tables' notice and the sizes notice, then both sizes
${tables}# both series on the results plot, then the trend line and its equation
wait Feuille1
snap Feuille1.Image1 ${WORK}/series.png
click Feuille1.Commande1
wait Feuille1
snap Feuille1.Image1 ${WORK}/equation.png
click Feuille1.Commande1
# the tests at 5%
type feuille13.Text2 5%
click feuille13.commande1
wait Feuille1
text Feuille1.Image1 ${WORK}/tests.txt
click Feuille1.Commande1
# 258 yes, a forecast of period 13, then 263 yes and the fitness of (5, 13)
${forecast}${couple}# 263 no
box no
wait Feuille2
click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt TIMEOUT 90)
expect_snapshots(choice)

# The coefficients and the deseasonalised values as decompose() gives them,
# in the order the viewer lists them.
set(expected 1.031 -3.219 -1.344 3.531
             11.469 11.469 12.094 11.969 12.219 12.719 12.594 13.219 13.469 13.469 14.094 13.969)
file(STRINGS ${WORK}/result.txt lines)
set(found)
foreach(line IN LISTS lines)
  if(line MATCHES "   (-?[0-9]+[.,][0-9][0-9][0-9])( .*)?$")
    string(REPLACE "," "." number "${CMAKE_MATCH_1}")
    list(APPEND found ${number})
  endif()
endforeach()
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "the viewer's text differs:\n${found}\n--- expected:\n${expected}")
endif()

expect_snapshots(series equation)

# The reference lines of one block of the series of this run.
function(referenceblock head result)
  file(STRINGS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../trendref.txt reference ENCODING UTF-8)
  set(wanted "")
  set(inside OFF)
  set(mine OFF)
  foreach(line IN LISTS reference)
    if(line MATCHES "^series scriptrun")
      set(mine ON)
    elseif(mine AND line STREQUAL "${head}")
      set(inside ON)
    elseif(inside AND line STREQUAL "end")
      break()
    elseif(inside)
      string(APPEND wanted "${line}\n")
    endif()
  endforeach()
  set(${result} "${wanted}" PARENT_SCOPE)
endfunction()

# The tests after the header and the empty line the picture starts with.
referenceblock("tests" wanted)
file(READ ${WORK}/tests.txt printed)
string(FIND "${printed}" "\n\n" start)
math(EXPR start "${start} + 2")
string(SUBSTRING "${printed}" ${start} -1 printed)
if(NOT printed STREQUAL wanted)
  message(FATAL_ERROR "the tests differ:\n${printed}\n--- expected:\n${wanted}")
endif()

# The forecast's three lines and its empty line, and the couple's line.
foreach(block "forecast 13;forecast" "couple 5 13;couple")
  list(GET block 0 head)
  list(GET block 1 name)
  referenceblock("${head}" wanted)
  file(READ ${WORK}/${name}.txt printed)
  string(STRIP "${printed}" printed)
  string(STRIP "${wanted}" wanted)
  if(NOT printed STREQUAL wanted)
    message(FATAL_ERROR "the ${name} differs:\n${printed}\n--- expected:\n${wanted}")
  endif()
endforeach()
