# The spreadsheet link when its source program is not running: the link
# through the main window's "DDE link" menu finds no server (message 1386,
# Yes), and the same dialog turns to the choice of the program. It shows the
# drive, the folders of the drive's root and its one executable, a copy of
# the spreadsheet server named excel.exe; chosen, it is started (message
# 524, OK; message 501, No) and the link goes on as with a running server.
# The new set equals quorel_mkxy's for the same points, and the started
# server ends when the program quits. LANG F runs it with the French menus.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DSERVER=<quorel_sheetserver>
#         -DWORK=<empty folder> -DLANG=A|F -P linkstart.cmake
include(${CMAKE_CURRENT_LIST_DIR}/linkserver.cmake)
link_folder()
set(program ${WORK}/drives/c/excel.exe)
file(COPY_FILE ${SERVER} ${program})

quorel_menus(${LANG})

link_dialog_lines(sheet)
link_counts_lines(counts)
link_rows_lines(rows)
link_newset_lines(newset)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt "${starting}${language}click Feuille2.${link}
box ok
${sheet}box no
dialog ${WORK}/new.xy
${counts}# no server: the program is started from the link dialog
box yes
snap Feuille9 ${WORK}/chooser.png
choose Feuille9.Fichier1 excel.exe
click Feuille9.Commande1
box ok
${rows}${newset}wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt TIMEOUT 90 ENV XDG_RUNTIME_DIR=${sockets} FAILURE failure)

# The started server is ended by the program's end; one left running is
# ended here, and fails the test.
execute_process(COMMAND pgrep -f ${program} OUTPUT_VARIABLE left OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT left STREQUAL "")
  execute_process(COMMAND pkill -f ${program})
endif()
file(REMOVE_RECURSE ${sockets})
if(NOT failure STREQUAL "")
  message(FATAL_ERROR "${failure}")
endif()
if(NOT left STREQUAL "")
  message(FATAL_ERROR "the started source program outlived the program: ${left}")
endif()

quorel_mkxy("title linked\nxshift O\nyshift n\nxdigits 5\nydigits 5\ncurve first\n1 10\n2.5 20\ncurve second\n3 30\n4 40\n5 50\n"
  ${WORK}/expected.xy)
expect_same_set(${WORK}/new.xy ${WORK}/expected.xy)
