# A spreadsheet link abandoned after its new target was named leaves no set
# under that name: the spreadsheet server started here on a CSV file, the
# main window's "DDE link", the source chosen in the link dialog, a new
# target file by the save dialog, then Cancel at the number of curves and No
# to typing it again; the program quits. No file stands under the chosen
# name, nor any member of it.
#
#   cmake -DQUOREL=<program> -DSERVER=<quorel_sheetserver> -DWORK=<empty folder> -P linkabandon.cmake
include(${CMAKE_CURRENT_LIST_DIR}/linkserver.cmake)
start_sheetserver()

link_dialog_lines(sheet)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt "${starting}click Feuille2.mnulink1
box ok
${sheet}box no
dialog ${WORK}/new.xy
# the number of curves cancelled, and not typed again
click feuille13.commande2
box no
wait Feuille2
click Feuille2.mnuquit1
")
run_linkscript()

file(GLOB left RELATIVE ${WORK} ${WORK}/new*)
if(left)
  message(FATAL_ERROR "the abandoned link left ${left}")
endif()
