# A point added to a weighted set, then that set merged with two others,
# through the main window's menus in English (LANG A) or in French (LANG F):
# A (a1 of 3 points weighted at its first and third, a2 of 2 weighted at its
# first), B (b1 of 2 points, no weights), C (c1 of 1 point, c2 of 2 weighted
# at its second). A point added at the end of a1 moves a2's points one
# record on, while a2's weight keeps the record number it was entered with,
# that of a1's new point. A, still open, is the first set of the merge; in
# the merged set each weight record must name the point of its own curve
# that holds its abscissa: (1,1) (3,1) (5,2) (11,5). The merged set is then
# listed, its weights page showing those records, and plotted.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DLANG=<A|F> -DWORK=<empty folder> -P mergeaddedpoint.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
quorel_menus("${LANG}")
if(LANG STREQUAL "F")
  set(merge mnufusion)
  set(list mnuliste)
  set(more oui)
else()
  set(merge mnufusion1)
  set(list mnuliste1)
  set(more yes)
endif()
quorel_mkxy("title A\ncurve a1\n1 1\nw 1 0.5\n2 2\n3 3\nw 3 0.25\ncurve a2\n4 4\nw 4 2\n5 5\n" ${WORK}/seta.xy)
quorel_mkxy("title B\ncurve b1\n6 6\n7 7\n" ${WORK}/setb.xy)
quorel_mkxy("title C\ncurve c1\n8 8\ncurve c2\n9 9\n10 10\nw 10 4.5\n" ${WORK}/setc.xy)
set(data ${WORK}/merged.xy)

quorel_open_lines(opening ${WORK}/seta.xy LANG "${LANG}")
quorel_inuse_lines(adding ${add} EXPLANATION)
# choice 1, curve 1, the point (3.5, 3.5); no more points, no other curve,
# the end
quorel_answers(point 1 1 3.5 3.5)
quorel_answers(ends N N "")
quorel_graphparams_lines(params "Merged")
quorel_open_lines(reopening ${data} LANG "${LANG}" AGAIN)
quorel_plotstart_lines(plotting LANG "${LANG}")
file(WRITE ${WORK}/script.txt
"${opening}${adding}${point}${ends}# no check
box no
wait Feuille2
click Feuille2.${merge}
# the introduction on the report page
click Feuille1.Commande1
# message 344: the sets are xy files; message 755: the set in use is the first
box ok
box yes
click Feuille1.Commande1
dialog ${WORK}/setb.xy
# message 345: one more set
type Feuille3.Texte2 ${more}
click Feuille3.Commande1
click Feuille1.Commande1
dialog ${WORK}/setc.xy
# no other set, then confirmed
click Feuille3.Commande1
type feuille13.Text2 ${more}
click feuille13.commande1
# the name of the result in the save dialog
click Feuille3.Commande1
dialog ${data}
${params}wait Feuille2
# the listing: the kinds of files, the merged set in use, not only the
# general data; the pages of the general data, the curves and the weights
click Feuille2.${list}
box ok
box yes
click Feuille3.Commande1
wait Feuille3
click Feuille3.Commande1
wait Feuille3
click Feuille3.Commande1
wait Feuille3
text Feuille1.Image1 ${WORK}/weights.txt
click Feuille3.Commande1
# no ranges: every point, on one page
click Feuille3.Commande1
wait Feuille3
text Feuille1.Image1 ${WORK}/points.txt
# the wait after the points, the names, the comments, the end of the data
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille3.Commande1
# the merged set opened again and plotted as it stands
${reopening}${plotting}click Feuille7.Commande1
wait Feuille1(1)
snap Feuille1(1).Image1 ${WORK}/plot.png
text Feuille1(1).Image1 ${WORK}/plot.txt
click Feuille1(1).Image1
# message 271, then the weight histogram, with the options as they stand
box ok
click pboxp.Option2
click pboxp.commande1
click Feuille7.Commande1
wait Feuille1(2)
snap Feuille1(2).Image1 ${WORK}/weighted.png
text Feuille1(2).Image1 ${WORK}/weighted.txt
click Feuille1(2).Image1
# message 271, then no further weighted display, confirmed; the end-of-plot
# question: an empty answer ends the plot
box ok
click pboxp.Option3
click pboxp.commande1
box yes
click Feuille3.Commande1
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt)

set(wanted "(1,1) (3,1) (5,2) (11,5)")
# The weight records of the merged set, behind its header (107 bytes), its
# 5 curve records and its 11 point records: each one's record number and
# curve, the first 4 bytes and the next 2 of its 14.
include(${CMAKE_CURRENT_LIST_DIR}/../../editing/scriptrun/bytes.cmake)
file(READ ${data} set HEX)
set(weights "")
foreach(w RANGE 3)
  math(EXPR at "107 + 62 * 5 + 30 * 11 + 14 * ${w}")
  le_int("${set}" ${at} 4 seqno)
  le_int("${set}" ${at}+4 2 curve)
  list(APPEND weights "(${seqno},${curve})")
endforeach()
string(JOIN " " weights ${weights})
if(NOT weights STREQUAL wanted)
  message(FATAL_ERROR "the merged set's weights name the points ${weights}, not ${wanted}")
endif()

# The listing of the merged set just made: its weights page shows each
# record's number and curve, and the page of the points the weight of each
# weighted point, found by its abscissa.
file(STRINGS ${WORK}/weights.txt lines ENCODING UTF-8)
set(listed "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9]+ [^:]+: ([0-9]+)  [^0-9]+([0-9]+) [abc][12]\\.")
    list(APPEND listed "(${CMAKE_MATCH_1},${CMAKE_MATCH_2})")
  endif()
endforeach()
string(JOIN " " listed ${listed})
if(NOT listed STREQUAL wanted)
  message(FATAL_ERROR "the weights page lists ${listed}, not ${wanted}:\n${lines}")
endif()
file(STRINGS ${WORK}/points.txt lines ENCODING UTF-8)
set(weighted "")
foreach(line IN LISTS lines)
  if(line MATCHES "^enr\\. :([0-9]+) .* poids :([0-9.]+) ")
    list(APPEND weighted "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
  endif()
endforeach()
string(JOIN " " weighted ${weighted})
if(NOT weighted STREQUAL "1=0.5 3=0.25 5=2 11=4.5")
  message(FATAL_ERROR "the points page shows the weights ${weighted}, not 1=0.5 3=0.25 5=2 11=4.5")
endif()

# Opened again and plotted: the curves' names on the plot, and the weight
# histogram's ordinates weighted point by point, from a1's first (1 x 0.5)
# to c2's last (10 x 4.5).
expect_plot(${WORK}/plot.txt ${WORK}/plot.png TEXTS "Merged" "a1" "a2" "b1" "c1" "c2")
expect_texts("the weight histogram" ${WORK}/weighted.txt "y1,2=.50,45.00")
expect_no_members(seta setb setc merged)
