# The listing run end to end on a copy of the sine and cosine set: the menu
# item, every page and question answered, the pages of the general data, the
# curves and the first coordinates saved, "imprimer" pressed during the
# coordinates, then everything printed on the PDF printer (the only printer
# of the test's machine, so the current one). The printed document holds the
# sections in their order with every point, and the file is unchanged.
#
#   cmake -DQUOREL=<program> -DDEMO=<sine_cosine.xy> -DWORK=<empty folder> -P progintero.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})

quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.mnuliste1
# the kinds of files, the data set, not only the general data
box ok
dialog ${data}
click Feuille3.Commande1
# the general data, the curves, the (empty) weights
wait Feuille3
text Feuille1.Image1 ${WORK}/general.txt
click Feuille3.Commande1
wait Feuille3
text Feuille1.Image1 ${WORK}/curves.txt
click Feuille3.Commande1
click Feuille3.Commande1
# no ranges: every point, page by page; printing asked and confirmed at
# the first pause, which goes on with the next page
click Feuille3.Commande1
wait Feuille3
text Feuille1.Image1 ${WORK}/points.txt
click Feuille3.Commande4
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille3.Commande1
# the wait after the points, the names, the comments, the end of the data
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille3.Commande1
# the print dialog, portrait, everything, every point
dialog print
click Feuille3.Commande1
type Feuille3.Texte2 6
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille2.mnuquit1
")

file(REMOVE ${WORK}/home/Documents/quorel.pdf)
quorel_run(${WORK}/script.txt)

printed_lines(${WORK}/general.txt general)
expect_lines("the general page" "${general}" "general data file"
  "number of figures on oy :   3" "title : Sine and cosine")
printed_lines(${WORK}/curves.txt curves)
list(LENGTH curves count)
# Each curve line is wider than the 800-pixel screen: its running total
# goes on the next line.
if(NOT count EQUAL 6)
  message(FATAL_ERROR "the curves page holds ${count} lines, not 6: ${curves}")
endif()
list(GET curves 1 first)
list(GET curves 2 wrapped)
list(GET curves 5 total)
string(REGEX MATCH "^curve1 +number of points :41 .*name : sine\\.+ .*shift of abscissae :$" ok "${first}")
if(NOT ok)
  message(FATAL_ERROR "the first curve line reads: ${first}")
endif()
string(REGEX MATCH "^0 +cumulation of points 41$" ok "${wrapped}")
if(NOT ok)
  message(FATAL_ERROR "the first curve line goes on with: ${wrapped}")
endif()
string(REGEX MATCH "^cumulation of points +82$" ok "${total}")
if(NOT ok)
  message(FATAL_ERROR "the total line reads: ${total}")
endif()
file(READ ${WORK}/points.txt points)
string(FIND "${points}" "listing of coordinates : ${data}" at)
string(FIND "${points}" "enr. :1     courbe/curve  : 1     point   :1      absc. :0           ordo. :0      poids :n/a     0        " one)
if(at EQUAL -1 OR one EQUAL -1)
  message(FATAL_ERROR "the first page of points reads: ${points}")
endif()

set(pdf ${WORK}/home/Documents/quorel.pdf)
if(NOT EXISTS ${pdf})
  message(FATAL_ERROR "nothing was printed")
endif()
execute_process(COMMAND pdftotext -layout ${pdf} - OUTPUT_VARIABLE text RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftotext failed on the printed document")
endif()
# The PDF's text keeps the ligatures of its font.
string(REPLACE "ﬁ" "fi" text "${text}")
set(at -1)
foreach(heading " GENERAL DATA" "CURVE DATA" "POINTS COORDINATES" "Non-numerical variable" "comments file"
                "One period of the sine and the cosine, 41 points each." "x in radians from 0 to 2 pi.")
  string(FIND "${text}" "${heading}" found)
  if(found LESS_EQUAL at)
    message(FATAL_ERROR "\"${heading}\" is not printed after the sections before it:\n${text}")
  endif()
  set(at ${found})
endforeach()
string(REGEX MATCHALL "enr\\./record :[0-9]+ " records "${text}")
list(LENGTH records count)
list(REMOVE_DUPLICATES records)
list(LENGTH records distinct)
if(NOT count EQUAL 82 OR NOT distinct EQUAL 82)
  message(FATAL_ERROR "${count} point lines printed (${distinct} distinct), not 82")
endif()

file(READ ${DEMO} before HEX)
file(READ ${data} after HEX)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the listing changed the data file")
endif()
