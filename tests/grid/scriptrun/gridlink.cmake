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
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/drives/c ${WORK}/config ${WORK}/home ${WORK}/run)
execute_process(COMMAND chmod 700 ${WORK}/run)
file(WRITE ${WORK}/drives/c/points.xls
  "rec;x;y;curve;point\n1;1;10;1;1\n2;2.5;20;1;2\n3;3;30;2;1\n4;4;40;2;2\n5;5;50;2;3\n")

function(make_set description file)
  file(WRITE ${WORK}/desc.txt "${description}")
  execute_process(COMMAND ${MKXY} ${WORK}/desc.txt ${file} RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "quorel_mkxy failed on ${description}")
  endif()
endfunction()
make_set("title orig\ncurve one\n7 70\n8 80\n" ${WORK}/set.xy)
make_set("title orig\ncurve first\n1 10\n2.5 20\ncurve second\n3 30\n4 40\n5 50\n" ${WORK}/expected.xy)

# The server ends by itself, whatever happens to this script.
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
click Feuille2.mnuvisual1
box ok
box yes
dialog ${WORK}/set.xy
wait Feuille8
click Feuille8.Commande6
box yes
box ok
choose Feuille9.ListeModifiable1 EXCEL (32 bits)
choose Feuille9.Fichier1 points.xls
click Feuille9.Commande1
box yes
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
box ok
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

foreach(name set expected)
  file(READ ${WORK}/${name}.xy bytes_${name} HEX)
  string(SUBSTRING "${bytes_${name}}" 10 -1 bytes_${name})
endforeach()
if(NOT bytes_set STREQUAL bytes_expected)
  message(FATAL_ERROR "the updated set differs from quorel_mkxy's")
endif()
