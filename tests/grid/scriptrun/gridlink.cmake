# The spreadsheet link started from the grid, end to end through the
# program: a copy of a one-curve set opened in the grid, its "liaison"
# button, Yes to the leaving question, the spreadsheet server started here
# chosen in the link dialog's lists, the curve counts, rows and first record
# typed, the two curves named; the grid then shows the linked values, which
# its text saves, "fermer", the source's closing questions, quit. The
# updated file equals quorel_mkxy's for the linked points but for its tag.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DSERVER=<quorel_sheetserver>
#         -DWORK=<empty folder> -P gridlink.cmake
include(${CMAKE_CURRENT_LIST_DIR}/linkserver.cmake)
start_sheetserver()
quorel_mkxy("title orig\ncurve one\n7 70\n8 80\n" ${WORK}/set.xy)
quorel_mkxy("title orig\ncurve first\n1 10\n2.5 20\ncurve second\n3 30\n4 40\n5 50\n" ${WORK}/expected.xy)

set(input "click feuille13.commande1")
link_dialog_lines(sheet)
link_counts_lines(counts)
link_rows_lines(rows)
quorel_grid_lines(opengrid ${WORK}/set.xy)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt "${starting}${opengrid}click Feuille8.Commande6
box yes
box ok
${sheet}${counts}${rows}box ok
box no
type feuille13.Text2 1
${input}
type feuille13.Text2 first
${input}
type feuille13.Text2 second
${input}
wait Feuille8
text Feuille8.Grid1 ${WORK}/linked.txt
click Feuille8.Commande3
box ok
box yes
wait Feuille2
click Feuille2.mnuquit1
")
run_linkscript()

# The grid after the link: a header, then the five linked points with their
# curve and point numbers.
printed_lines(${WORK}/linked.txt rows)
list(LENGTH rows count)
string(REPLACE ";" "\n" shown "${rows}")
if(NOT count EQUAL 6)
  message(FATAL_ERROR "the grid shows ${count} rows after the link, expected a header and 5:\n${shown}")
endif()
set(row 0)
foreach(point "1\t10\t1\t1" "2.5\t20\t1\t2" "3\t30\t2\t1" "4\t40\t2\t2" "5\t50\t2\t3")
  math(EXPR row "${row} + 1")
  list(GET rows ${row} line)
  string(FIND "${line}" "${row}\t${point}\t" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "grid row ${row} is '${line}':\n${shown}")
  endif()
endforeach()

expect_same_set(${WORK}/set.xy ${WORK}/expected.xy)
