# The plot benchmark's road without the script driver's pause between lines
# (QUOREL_SCRIPT_NOPACE=1), in English (LANG=A) or in French (LANG=F): a set
# of 16 curves of 400 points made by quorel_mkxy, opened and plotted through
# the main window's menu, the plot ended, the program quits. The run must
# end with 0, the plot show its title and the first curves' colours inside
# the frame, and the data file come back unchanged past its state tag.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DPIXELS=<pixel checker>
#         -DLANG=<A or F> -DWORK=<empty folder> -P unpacedrun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()

set(description "title unpaced run\n")
foreach(c RANGE 1 16)
  string(APPEND description "curve wave ${c}\n")
  foreach(k RANGE 1 400)
    math(EXPR y "${c} * 100 + ${k} % 20")
    string(APPEND description "${k} ${y}\n")
  endforeach()
endforeach()
quorel_mkxy("${description}" ${WORK}/set.xy)
configure_file(${WORK}/set.xy ${WORK}/original.xy COPYONLY)

quorel_menus(${LANG})

quorel_open_lines(opening ${WORK}/set.xy LANG ${LANG})
quorel_plot_lines(plotting ${WORK}/plot.png ${WORK}/plot.txt LANG ${LANG})
file(WRITE ${WORK}/script.txt
"${opening}${plotting}click Feuille2.${quit}
")

quorel_run(${WORK}/script.txt ENV QUOREL_SCRIPT_NOPACE=1)

printed_lines(${WORK}/plot.txt plotted)
# The title and the first and last x graduations (400 points on the
# scale of tens).
expect_lines("the plot" "${plotted}" "unpaced run" "0.00" "38.78")
# Curve 1 in cyan and curve 2 in navy inside the pale yellow frame.
expect_colours("the plot" ${WORK}/plot.png ffffcc 00ffff 000080)
expect_same_past_tag("the data file" ${WORK}/original.xy ${WORK}/set.xy)
