# The bellows calculator and the bellows-script command end to end through
# the program: "progbalg" from the main window's menu with all three models
# and both rib-link files, then "tracbellows" on the developed lines file
# and its rib-link file with the links layered by their attributes, the
# scripts and the data set named in the save dialog, the data set opened
# through the menu and plotted. The lines files and both scripts must equal
# their golden copies (the creation date masked), and the scripts must hold
# the borders, the link layers and the diagonals layer.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DGOLDEN=<golden folder>
#         -DWORK=<empty folder> -P tracbellowsrun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/golden.cmake)
quorel_work(FOLDERS out)
quorel_graphparams_lines(params "Bellows")

set(pause "click Feuille3.Commande1")
set(ok "click Feuille3.Commande1")
# The answers to one model's writers: the precision notes and the page
# pauses of the lines writer, question 1415 and the lines file <file>, the
# notes and pauses of the frames writer, then the notice of the path.
function(model_lines var file notes pauses framenotes framepauses)
  string(REPEAT "box ok\n" ${notes} lines)
  math(EXPR asked "${pauses} + 1")
  string(REPEAT "${pause}\n" ${asked} more)
  string(APPEND lines "${more}dialog ${file}\n")
  string(REPEAT "box ok\n" ${framenotes} more)
  string(APPEND lines "${more}")
  string(REPEAT "${pause}\n" ${framepauses} more)
  string(APPEND lines "${more}box ok\n")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()
# developed: two precision notes and three pauses, one note and three pauses
# between the frames; compact: two notes and two pauses in each writer;
# overlap: the vertical cross lines and two notes, four pauses in each.
model_lines(developed ${WORK}/out/k45dev.txt 2 3 1 3)
model_lines(compact ${WORK}/out/k45compact.txt 2 2 2 2)
model_lines(overlap ${WORK}/out/k45overlap.txt 4 4 4 4)
# all three models and both rib-link files
quorel_bellows_lines(bellows 1 2 3 4 5)
# the bellows set has too many points for the variation offer
quorel_plot_lines(plotting ${WORK}/plot.png ${WORK}/plot.txt VARIATION "box ok")
quorel_open_lines(reopening ${WORK}/out/bellows.xy AGAIN)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}${bellows}${developed}${compact}${overlap}# the rib-link files of the developed and the compact model
dialog ${WORK}/out/devpct.txt
dialog ${WORK}/out/compactpct.txt
# the end prompt
${pause}
wait Feuille2
click Feuille2.tracbellows1
# the number of lines: the file's header gives it
type Feuille3.Texte2 0
${ok}
# the source: an empty answer chooses a file
${ok}
dialog ${WORK}/out/k45dev.txt
# the precision notes of the equations
box ok
box ok
box ok
# no width question: the diagonal gives it; the rib links
type Feuille3.Texte2 y
${ok}
${ok}
dialog ${WORK}/out/devpct.txt
# the output script
${ok}
dialog ${WORK}/out/bellows.qs
# the link layers by attributes
type Feuille3.Texte2 2
${ok}
# the counts of the rib tests, then message 1193
box ok
box ok
# the data set
type Feuille3.Texte2 y
${ok}
${ok}
dialog ${WORK}/out/bellows
${params}${ok}
${reopening}${plotting}click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt ENV LC_ALL=C)

# Each lines file equals its golden copy, line by line, with the creation
# date masked; the lines end with CR LF.
expect_golden_lines(k45dev.txt developed_k45.txt)
expect_golden_lines(k45compact.txt compact_k45.txt)
expect_golden_lines(k45overlap.txt overlap_k45.txt)
expect_golden_lines(devpct.txt pct_develop_k45.txt)
expect_golden_lines(compactpct.txt pct_compact_k45.txt)

# Both scripts equal their golden copies, with the date of the run and the
# folder of this run masked, and hold the borders, the link layers by
# attribute and the diagonals layer.
expect_golden_script(bellows.qs tracbellows_k45.qs)
expect_golden_script(bellows_v3.qs tracbellows_k45_v3.qs)
expect_texts("the script" ${WORK}/out/bellows.qs
  "function output_l0() {" "'borders'" "'sommet'" "'creux'" "function diagonals() {" "'diagonals'")

if(NOT EXISTS ${WORK}/out/bellows.xy)
  message(FATAL_ERROR "the data set was not written")
endif()
expect_colours("the plot" ${WORK}/plot.png ffffcc 0000ff ff0000)
