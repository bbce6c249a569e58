# The spreadsheet link run end to end through the program: the spreadsheet
# server started here on a CSV file, the main window's "DDE link" menu, the
# source chosen in the link dialog's file list, a new target file by the
# save dialog, the counts, rows, title and names typed, Yes to the saving
# question, quit. The new file equals quorel_mkxy's for the same points but
# for its tag.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DSERVER=<quorel_sheetserver>
#         -DWORK=<empty folder> -P link.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/drives/c ${WORK}/config ${WORK}/home ${WORK}/run)
execute_process(COMMAND chmod 700 ${WORK}/run)
file(WRITE ${WORK}/drives/c/points.xls
  "rec;x;y;curve;point\n1;1;10;1;1\n2;2.5;20;1;2\n3;3;30;2;1\n4;4;40;2;2\n5;5;50;2;3\n")

# The server serves the link's service in the run's own socket folder and
# ends by itself, whatever happens to this script.
execute_process(
  COMMAND sh -c "XDG_RUNTIME_DIR='${WORK}/run' QUOREL_DRIVES='${WORK}/drives' timeout 120 '${SERVER}' --service excel > '${WORK}/server.log' 2>&1 & echo $!"
  OUTPUT_VARIABLE serverpid OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(i RANGE 100)
  file(READ ${WORK}/server.log served)
  if(served MATCHES "serving")
    break()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
endforeach()
if(NOT served MATCHES "serving")
  message(FATAL_ERROR "the spreadsheet server did not start: ${served}")
endif()

set(input "click feuille13.commande1")
file(WRITE ${WORK}/script.txt "box ok
wait Feuille2
click Feuille2.mnulink1
box ok
choose Feuille9.ListeModifiable1 EXCEL (32 bits)
choose Feuille9.Fichier1 points.xls
click Feuille9.Commande1
box yes
box no
dialog ${WORK}/new.xy
type feuille13.Text2 2
${input}
type feuille13.Text2 2
${input}
type feuille13.Text2 3
${input}
box no
type feuille13.Text2 2
${input}
type feuille13.Text2 6
${input}
type Feuille3.Texte2 n
click Feuille3.Commande1
box ok
type feuille13.Text2 linked
${input}
type feuille13.Text2 first
${input}
type feuille13.Text2 second
${input}
box ok
box yes
wait Feuille2
click Feuille2.mnuquit1
")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
    QT_QPA_PLATFORM=offscreen QUOREL_SCRIPT=${WORK}/script.txt QUOREL_DRIVES=${WORK}/drives
    XDG_CONFIG_HOME=${WORK}/config HOME=${WORK}/home XDG_RUNTIME_DIR=${WORK}/run
    ${QUOREL}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 90)
execute_process(COMMAND kill ${serverpid})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorel ended with ${status}: ${out} ${err}")
endif()

file(WRITE ${WORK}/desc.txt "title linked\nxshift O\nyshift n\nxdigits 5\nydigits 5\n"
  "curve first\n1 10\n2.5 20\ncurve second\n3 30\n4 40\n5 50\n")
execute_process(COMMAND ${MKXY} ${WORK}/desc.txt ${WORK}/expected.xy RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "quorel_mkxy failed")
endif()
# Both files from byte 6 on: the tag apart.
foreach(name new expected)
  file(READ ${WORK}/${name}.xy bytes_${name} HEX)
  string(SUBSTRING "${bytes_${name}}" 10 -1 bytes_${name})
endforeach()
if(NOT bytes_new STREQUAL bytes_expected)
  message(FATAL_ERROR "the linked file differs from quorel_mkxy's")
endif()
