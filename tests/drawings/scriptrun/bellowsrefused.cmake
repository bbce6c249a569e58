# The bellows calculator through the program's menu with ribs that do not
# fit their sections: 36 folds of step 8 and width 0.5 end at 306 along a
# top/bottom section of 300, so the rib-link file asked would place them
# beyond it. The dimensions are refused in a box that names them, and no
# file is asked for (a file dialog the script does not answer fails it).
#
#   cmake -DQUOREL=<program> -DWORK=<empty folder> -P bellowsrefused.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()

set(lines "click Feuille2.belapp1\nwait bboxb\ntype bboxb.Text1 k45\n")
set(i 0)
foreach(size 150 1.5 100 140 120 36 2 0.5 400 300 10 20)
  math(EXPR i "${i} + 1")
  string(APPEND lines "type bboxb.Text2(${i}) ${size}\n")
endforeach()
# one step for all folds; the rib-link file of the developed model
string(APPEND lines "type bboxb.Text3 8\ntype bboxb.Text4 8\nclick bboxb.Check1(4)\nclick bboxb.commande1\n")

quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}${lines}text messagef ${WORK}/refused.txt
box ok
wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt ASWRITTEN)

file(READ ${WORK}/refused.txt refused)
string(REGEX REPLACE "[ \r\n]+" " " refused "${refused}")
set(told "The ribs of the top/bottom sections run from 8 to 306, outside the centre length of 0 to 300")
string(FIND "${refused}" "${told}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the refusal does not name the ribs and the section: ${refused}")
endif()
