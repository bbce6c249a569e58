# The spreadsheet link run end to end through the program: the spreadsheet
# server started here on a CSV file, the main window's "DDE link" menu, the
# source chosen in the link dialog's file list, a new target file by the
# save dialog, the counts, rows, title and names typed, Yes to the saving
# question, quit. The new file equals quorel_mkxy's for the same points but
# for its tag.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DSERVER=<quorel_sheetserver>
#         -DWORK=<empty folder> -P link.cmake
include(${CMAKE_CURRENT_LIST_DIR}/linkserver.cmake)
start_sheetserver()

link_dialog_lines(sheet)
link_counts_lines(counts)
link_rows_lines(rows)
link_newset_lines(newset)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt "${starting}click Feuille2.mnulink1
box ok
${sheet}box no
dialog ${WORK}/new.xy
${counts}${rows}${newset}wait Feuille2
click Feuille2.mnuquit1
")
run_linkscript()

quorel_mkxy("title linked\nxshift O\nyshift n\nxdigits 5\nydigits 5\ncurve first\n1 10\n2.5 20\ncurve second\n3 30\n4 40\n5 50\n"
  ${WORK}/expected.xy)
expect_same_set(${WORK}/new.xy ${WORK}/expected.xy)
