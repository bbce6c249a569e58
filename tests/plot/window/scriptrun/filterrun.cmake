# A filter defined through the main window's menu on a copy of the
# demonstration set (sine and cosine over 0..2 pi): the points whose y lies
# within 0.5 of the maximum. The set is then opened again and plotted with
# the filter applied: the y graduations must run over the kept points only
# (from just below 0.59 to 1), both curves must still show inside the frame,
# and the description of the filter must be printed under the plot. After the
# program quits the data file must carry the filter in its general record.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DDEMO=<demo .xy> -DWORK=<empty folder> -P filterrun.cmake
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})

# The stored filter applies; then a plain plot, no tuning (171), no comments.
quorel_plot_lines(plot ${WORK}/plot.png ${WORK}/plot.txt
  VARIATION "dialog 1" "dialog 0" OPTIONS "click Feuille3.Commande1")
quorel_open_lines(reopening ${data} AGAIN)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.mnufiltre1
# message 344, then the data file
box ok
dialog ${data}
# axis y, from the maximum, a scope of 0.5
type feuille13.Text2 y
click feuille13.commande1
type feuille13.Text2 1
click feuille13.commande1
type feuille13.Text2 0.5
click feuille13.commande1
# the shift of variable of y is confirmed; message 185
box yes
box ok
${reopening}${plot}click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt)

printed_lines(${WORK}/plot.txt plotted)
string(REPLACE ";" "\n" shown "${plotted}")
# The y graduations of the kept points: the top and the lowest kept value.
expect_lines("the filtered plot" "${plotted}" "1.00" "0.59" "Sine and cosine" "sine" "cosine")
# Without the filter the graduations would reach -1.
foreach(line "-1.00" "0.50")
  list(FIND plotted "${line}" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "the filtered plot shows \"${line}\":\n${shown}")
  endif()
endforeach()
# The description holds semicolons, which a CMake list would split: it is
# looked for in the text as printed.
file(READ ${WORK}/plot.txt raw)
string(FIND "${raw}" "filter : 1 ; axis : y ; from : max. value ; scope : 0.5 (used)" described)
if(described EQUAL -1)
  message(FATAL_ERROR "the plot does not describe the filter:\n${raw}")
endif()

expect_colours("the filtered plot" ${WORK}/plot.png ffffcc 00ffff 000080)

# Byte 78 of the general record is the filter item: the first filter.
file(READ ${data} item13 OFFSET 77 LIMIT 1 HEX)
if(NOT item13 STREQUAL "31")
  message(FATAL_ERROR "the data file's filter item is byte ${item13}, not \"1\" (31)")
endif()
