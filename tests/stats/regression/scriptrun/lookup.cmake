# The statistical tables' look-up through the main window's menu on a screen
# of SCREEN (<width>x<height>) pixels, in the program's language LANGUAGE
# (F or A): the tables loaded, one Fisher value asked; its prompt window is
# snapped and the text of its pane saved, then the next value declined and
# the program quits. The pane holds the value, the question and its hint,
# each on its line, and the picture of the window shows the three whole,
# none cut by the edge of the pane.
#
#   cmake -DQUOREL=<program> -DSCREEN=<w>x<h> -DLANGUAGE=<F|A> -DPANELINES=<pane checker>
#         -DWORK=<empty folder> -P lookup.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()
if(LANGUAGE STREQUAL "F")
  file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")
  set(hint "(par défaut non)")
else()
  set(hint "(No by default)")
endif()
quorel_screen_env(screen ${SCREEN})

quorel_tables_lines(tables 100 10)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.tabbstat1
# the tables' notice and the sizes notice, then both sizes
${tables}type Feuille3.Texte2 F(6,30)
click Feuille3.Commande1
wait Feuille3
snap Feuille3 ${WORK}/value.png
text Feuille3.RichText1p ${WORK}/value.txt
type Feuille3.Texte2 N
click Feuille3.Commande1
wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt ENV ${screen})
expect_snapshots(value)

file(STRINGS ${WORK}/value.txt shown ENCODING UTF-8)
list(LENGTH shown count)
list(GET shown -1 last)
if(NOT count EQUAL 3 OR NOT last STREQUAL "${hint}")
  message(FATAL_ERROR "the pane does not hold the value, the question and the hint:\n${shown}")
endif()
execute_process(COMMAND ${PANELINES} ${WORK}/value.png 3 RESULT_VARIABLE whole ERROR_VARIABLE why)
if(NOT whole EQUAL 0)
  message(FATAL_ERROR "the prompt window does not show its three lines: ${why}")
endif()
