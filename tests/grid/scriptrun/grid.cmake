# The grid run end to end, three times:
#  1. a copy of a 5000-point set made by quorel_mkxy opened through the main
#     window's "visualise" command: the pages after the opening, ">", ">>"
#     and "<<" saved as text, a range copied, a snapshot, "fermer", quit; the
#     data file is unchanged but for its tag;
#  2. a new file closed at once: Yes to the removal question, and nothing of
#     the set is left after the quit;
#  3. a set tagged "88888" named on the command line opens in the grid with no
#     file question.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DWORK=<empty folder> -P grid.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()

# The program on the script, with the rest of the arguments on its command
# line.
function(run_quorel script)
  file(WRITE ${WORK}/script.txt "${script}")
  quorel_run(${WORK}/script.txt TIMEOUT 90 ARGS ${ARGN})
endfunction()

# The first line of a saved grid text, and its last.
function(expect_rows file first last)
  file(STRINGS ${WORK}/${file} lines)
  list(GET lines 0 head)
  list(GET lines -1 tail)
  string(FIND "${head}" "\t" at)
  string(SUBSTRING "${head}" 0 ${at} headrec)
  string(FIND "${tail}" "\t" at)
  string(SUBSTRING "${tail}" 0 ${at} tailrec)
  if(NOT headrec STREQUAL "${first}" OR NOT tailrec STREQUAL "${last}")
    message(FATAL_ERROR "${file}: records '${headrec}' to '${tailrec}', expected '${first}' to '${last}'")
  endif()
endfunction()

# With the shared data folder staged (the whole build stages it), every start
# here shows the first-use notice before the main window.
set(start "box ok\nwait Feuille2\n")

# --- 1. an existing set, paged and copied ----------------------------------------------
set(desc "title grid run\ncurve one\n")
foreach(i RANGE 1 5000)
  math(EXPR y "${i} * 10")
  string(APPEND desc "${i} ${y}\n")
endforeach()
quorel_mkxy("${desc}" ${WORK}/orig.xy)
file(COPY_FILE ${WORK}/orig.xy ${WORK}/set.xy)
quorel_grid_lines(opengrid ${WORK}/set.xy)
run_quorel("${start}${opengrid}text Feuille8.Grid1 ${WORK}/opening.txt
click Feuille8.Commande13
idle
text Feuille8.Grid1 ${WORK}/next.txt
click Feuille8.Commande14
idle
text Feuille8.Grid1 ${WORK}/last.txt
click Feuille8.Commande11
idle
text Feuille8.Grid1 ${WORK}/first.txt
select Feuille8.Grid1 4 2 3 1
click Feuille8.Commande5
box ok
wait Feuille8
clipboard ${WORK}/copied.txt
snap Feuille8 ${WORK}/grid.png
click Feuille8.Commande3
wait Feuille2
click Feuille2.mnuquit1
")
expect_rows(opening.txt 1 2000)
expect_rows(next.txt 2000 3999)
expect_rows(last.txt 3001 5000)
# Page 0 by "<<": row 0 blank, records 1 to 1999 under it.
expect_rows(first.txt "" 1999)
# The copy of rows 3 and 4, columns 1 and 2 (dragged from the bottom right):
# a header line, then each row's record number and its two cells, as the page
# after "<<" shows them.
file(READ ${WORK}/copied.txt copied)
string(REPLACE "\r\n" "\n" copied "${copied}")
string(REGEX REPLACE "\n$" "" copied "${copied}")
string(REPLACE "\n" ";" copied "${copied}")
list(LENGTH copied copiedcount)
file(STRINGS ${WORK}/first.txt firstrows)
foreach(row 3 4)
  list(GET firstrows ${row} line)
  string(REGEX MATCH "^[^\t]*\t[^\t]*\t[^\t]*" expected "${line}")
  math(EXPR at "${row} - 2")
  list(GET copied ${at} got)
  if(NOT copiedcount EQUAL 3 OR NOT got STREQUAL expected)
    message(FATAL_ERROR "the clipboard holds '${got}' for row ${row}, expected '${expected}' (${copiedcount} lines)")
  endif()
endforeach()
expect_snapshots(grid)
expect_same_past_tag("the data file" ${WORK}/orig.xy ${WORK}/set.xy)

# --- 2. a new file closed at once -------------------------------------------------------
run_quorel("${start}click Feuille2.mnuvisual1
box ok
box no
dialog ${WORK}/fresh.xy
box yes
box ok
type feuille13.Text2 n
click feuille13.commande1
wait Feuille8
click Feuille8.Commande3
box yes
wait Feuille2
click Feuille2.mnuquit1
")
file(GLOB left ${WORK}/fresh*)
if(left)
  message(FATAL_ERROR "left of the new set: ${left}")
endif()

# --- 3. a set made by the grid, named on the command line --------------------------------
quorel_mkxy("tag 88888\ncurve one\n1 10\n2 20\n3 30\n" ${WORK}/tagged.xy)
run_quorel("wait Feuille8
text Feuille8.Grid1 ${WORK}/tagged.grid
click Feuille8.Commande3
wait Feuille2
click Feuille2.mnuquit1
" ${WORK}/tagged.xy)
file(STRINGS ${WORK}/tagged.grid rows)
list(LENGTH rows count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "the tagged set shows ${count} rows, expected a header and 3 records")
endif()
