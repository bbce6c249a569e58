# What the spreadsheet link's script runs share: a folder of their own with
# the source sheet, the spreadsheet server started on it, the answers that
# link its five points, the program run on the script, and the comparison
# of a linked set with quorel_mkxy's.
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)

# A fresh ${WORK} holding drives/c/points.xls, the two-curve sheet of five
# points, and a socket folder for the link's services, in sockets: a folder
# of its own in the system's temporary folder, whose short path keeps the
# socket's within a local address whatever the build folder's.
macro(link_folder)
  quorel_work(FOLDERS drives/c)
  file(WRITE ${WORK}/drives/c/points.xls
    "rec;x;y;curve;point\n1;1;10;1;1\n2;2.5;20;1;2\n3;3;30;2;1\n4;4;40;2;2\n5;5;50;2;3\n")
  execute_process(COMMAND mktemp -d OUTPUT_VARIABLE sockets OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "no socket folder could be made in the temporary folder")
  endif()
endmacro()

# The link's folder, and the spreadsheet server serving the "excel"
# service in its socket folder; the server ends by itself, whatever happens
# to the calling script. Its process id in serverpid.
function(start_sheetserver)
  link_folder()
  set(run ${sockets})
  execute_process(
    COMMAND sh -c "XDG_RUNTIME_DIR='${run}' QUOREL_DRIVES='${WORK}/drives' timeout 120 '${SERVER}' --service excel > '${WORK}/server.log' 2>&1 & echo $!"
    OUTPUT_VARIABLE pid OUTPUT_STRIP_TRAILING_WHITESPACE)
  foreach(i RANGE 100)
    file(READ ${WORK}/server.log served)
    if(served MATCHES "serving")
      break()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
  endforeach()
  if(NOT served MATCHES "serving")
    execute_process(COMMAND kill ${pid})
    file(REMOVE_RECURSE ${run})
    message(FATAL_ERROR "the spreadsheet server did not start: ${served}")
  endif()
  set(serverpid ${pid} PARENT_SCOPE)
  set(sockets ${run} PARENT_SCOPE)
endfunction()

# The script lines of the link dialog on the source sheet: the spreadsheet
# EXCEL (32 bits), its file points.xls, OK, and the Yes that confirms them.
function(link_dialog_lines var)
  set(${var} [=[choose Feuille9.ListeModifiable1 EXCEL (32 bits)
choose Feuille9.Fichier1 points.xls
click Feuille9.Commande1
box yes
]=] PARENT_SCOPE)
endfunction()

# The script lines of the link's counts for points.xls: two curves, of two
# and three points.
function(link_counts_lines var)
  set(${var} [=[type feuille13.Text2 2
click feuille13.commande1
type feuille13.Text2 2
click feuille13.commande1
type feuille13.Text2 3
click feuille13.commande1
]=] PARENT_SCOPE)
endfunction()

# The script lines of the sheet's rows: No to checking the source program
# (message 501), then rows 2 to 6 (the five points under the header).
function(link_rows_lines var)
  set(${var} [=[box no
type feuille13.Text2 2
click feuille13.commande1
type feuille13.Text2 6
click feuille13.commande1
]=] PARENT_SCOPE)
endfunction()

# The script lines that finish a new linked set: no dates, the title
# "linked", the curves "first" and "second", then Yes to saving it.
function(link_newset_lines var)
  set(${var} [=[type Feuille3.Texte2 n
click Feuille3.Commande1
box ok
type feuille13.Text2 linked
click feuille13.commande1
type feuille13.Text2 first
click feuille13.commande1
type feuille13.Text2 second
click feuille13.commande1
box ok
box yes
]=] PARENT_SCOPE)
endfunction()

# The program on ${WORK}/script.txt with the server's socket folder; the
# server is ended and its folder removed afterwards. Stops the test when the
# program failed.
function(run_linkscript)
  quorel_run(${WORK}/script.txt TIMEOUT 90 ENV XDG_RUNTIME_DIR=${sockets} FAILURE failure)
  execute_process(COMMAND kill ${serverpid})
  file(REMOVE_RECURSE ${sockets})
  if(NOT failure STREQUAL "")
    message(FATAL_ERROR "${failure}")
  endif()
endfunction()

# Stops the test unless both sets are equal from byte 6 on: the tag apart.
function(expect_same_set made expected)
  foreach(name made expected)
    file(READ ${${name}} bytes_${name} HEX)
    string(SUBSTRING "${bytes_${name}}" 10 -1 bytes_${name})
  endforeach()
  if(NOT bytes_made STREQUAL bytes_expected)
    message(FATAL_ERROR "${made} differs from quorel_mkxy's ${expected}")
  endif()
endfunction()
