# A cell edited and a criterion applied in the grid, end to end: a copy of
# the demo set "sine_cosine.xy" (unweighted, so "points" is chosen) opened in
# the grid; the update box ticked, the ordinate of record 3 double-clicked,
# OK, the new value 2.5 typed, Yes to the question on the numbers; then a
# search for the ordinates above 2 through the criterion dialog, "appliquer",
# the grid saved as text (record 3 alone), "restaurer", "fermer", quit.
# Read back: the file differs from the demo set only in its tag and in the
# eight bytes of that ordinate, which hold 2.5.
#
#   cmake -DQUOREL=<program> -DDEMO=<sine_cosine.xy> -DWORK=<empty folder> -P cellcriteria.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
file(COPY_FILE ${DEMO} ${WORK}/set.xy)

quorel_grid_lines(opengrid ${WORK}/set.xy)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt "${starting}${opengrid}click Feuille8.coche1
dblclick Feuille8.Grid1 3 2
box ok
type feuille13.Text2 2.5
click feuille13.commande1
box yes
click Feuille8.Commande15
type sboxs.Text2 2
choose sboxs.Combo2 >
click sboxs.commande1
click Feuille8.Commande16
idle
text Feuille8.Grid1 ${WORK}/matches.txt
click Feuille8.Commande17
idle
text Feuille8.Grid1 ${WORK}/restored.txt
click Feuille8.Commande3
wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt TIMEOUT 90)

# Only record 3 meets the criterion.
file(STRINGS ${WORK}/matches.txt matches)
set(records "")
foreach(line IN LISTS matches)
  string(REGEX MATCH "^[0-9]+\t" rec "${line}")
  if(rec)
    list(APPEND records "${rec}")
  endif()
endforeach()
if(NOT records STREQUAL "3\t")
  message(FATAL_ERROR "the matches shown are records '${records}', expected record 3 alone")
endif()
file(STRINGS ${WORK}/restored.txt restored)
list(LENGTH restored restoredcount)
if(restoredcount LESS 80)
  message(FATAL_ERROR "after the restore the grid shows ${restoredcount} lines")
endif()

# The point records follow the general record (101 bytes), "A1", the curve
# records (62 bytes each) and "B2"; each is 30 bytes, the ordinate at byte 8.
file(READ ${DEMO} before HEX)
file(READ ${WORK}/set.xy after HEX)
string(SUBSTRING "${before}" 10 4 ncurveshex)
string(SUBSTRING "${ncurveshex}" 0 2 low)
string(SUBSTRING "${ncurveshex}" 2 2 high)
math(EXPR ncurves "0x${high}${low}")
math(EXPR at "2 * (101 + 2 + 62 * ${ncurves} + 2 + 2 * 30 + 8)")
string(LENGTH "${before}" size)
string(LENGTH "${after}" aftersize)
if(NOT size EQUAL aftersize)
  message(FATAL_ERROR "the data file changed its size")
endif()
string(SUBSTRING "${after}" ${at} 16 ordinate)
if(NOT ordinate STREQUAL "0000000000000440")
  message(FATAL_ERROR "the ordinate of record 3 holds ${ordinate}, not 2.5")
endif()
math(EXPR afterfield "${at} + 16")
math(EXPR headlen "${at} - 10")
string(SUBSTRING "${before}" 10 ${headlen} beforehead)
string(SUBSTRING "${after}" 10 ${headlen} afterhead)
string(SUBSTRING "${before}" ${afterfield} -1 beforetail)
string(SUBSTRING "${after}" ${afterfield} -1 aftertail)
if(NOT beforehead STREQUAL afterhead OR NOT beforetail STREQUAL aftertail)
  message(FATAL_ERROR "the data file changed beyond its tag and the edited ordinate")
endif()
