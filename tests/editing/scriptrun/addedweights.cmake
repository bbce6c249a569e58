# Points added to the first curve of a weighted set, then the set listed,
# checked, cut in the grid and plotted, through the main window's menus in
# English (LANG A) or in French (LANG F). The set: a1 (1, 2, 3; weighted at
# 1), a2 (4, 5, 6; weighted at 4 and 6), a3 (7; weighted). The point 3.5 is
# appended to a1, then 1.5 inserted into it by its abscissa: a2's and a3's
# points move two records on, and their weights must follow them, naming
# the records 6, 8 and 9 in the file and on the listing's weights page.
# The consistency check then finds every weight at its point. In the grid
# the point 4 of a2 (record 6) is deleted: its weight goes with it, the
# weight of 6 stays, and the numbers of the later weights go down by one.
# The weight histogram of the set as it is left weights each point by its
# own weight.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DPIXELS=<plotrun_pixels> -DLANG=<A|F>
#         -DWORK=<empty folder> -P addedweights.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/bytes.cmake)
quorel_work()
quorel_menus("${LANG}")
if(LANG STREQUAL "F")
  set(list mnuliste)
  set(detect mnudetect)
else()
  set(list mnuliste1)
  set(detect mnudetect1)
endif()
set(data ${WORK}/set.xy)
quorel_mkxy("title W\ncurve a1\n1 1\nw 1 0.5\n2 2\n3 3\ncurve a2\n4 4\nw 4 2\n5 5\n6 6\nw 6 3\ncurve a3\n7 7\nw 7 4\n" ${data})

quorel_open_lines(opening ${data} LANG "${LANG}")
quorel_inuse_lines(adding ${add} EXPLANATION)
# choice 1, curve 1, the point (3.5, 3.5); no more points, no other curve,
# the end; no check
quorel_answers(append 1 1 3.5 3.5 N N "")
# choice 2, automatic positioning, curve 1; then no more insertions and
# the end
quorel_answers(insert 2 2 1)
quorel_answers(ends N "")
quorel_plotstart_lines(plotting LANG "${LANG}")
file(WRITE ${WORK}/script.txt
"${opening}${adding}${append}box no
wait Feuille2
${adding}${insert}# the abscissa and the ordinate of the inserted point
type feuille13.Text2 1.5
click feuille13.commande1
type feuille13.Text2 1.5
click feuille13.commande1
${ends}box no
wait Feuille2
# the listing of the set in use: its general data, its curves, its weights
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
# then every point on one page, the names, the comments, the end
click Feuille3.Commande1
click Feuille3.Commande1
wait Feuille3
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille3.Commande1
wait Feuille2
# the consistency check of the set in use, no backup: checks 1 to 5 and
# their pages, the comments and the tunings confirmed, the end prompt
click Feuille2.${detect}
click Feuille1.commande1
box yes
box no
click Feuille1.commande1
click Feuille1.commande1
click Feuille1.commande1
click Feuille1.commande1
text Feuille1.Image1 ${WORK}/check.txt
click Feuille1.commande1
click Feuille3.Commande1
idle
click Feuille1.commande1
click Feuille3.Commande1
idle
click Feuille1.commande1
click Feuille3.Commande1
wait Feuille2
# the grid on the set in use: the points, record 6 deleted (no backup, the
# new count confirmed, the count text)
click Feuille2.mnuvisual1
box ok
box yes
wait Feuille8
choose Feuille8.List1 points
select Feuille8.Grid1 6 1
click Feuille8.Commande2
box yes
box no
box yes
click Feuille3.Commande1
wait Feuille8
click Feuille8.Commande3
wait Feuille2
# the plot, then the weight histogram
${plotting}click Feuille7.Commande1
wait Feuille1(1)
click Feuille1(1).Image1
box ok
click pboxp.Option2
click pboxp.commande1
click Feuille7.Commande1
wait Feuille1(2)
text Feuille1(2).Image1 ${WORK}/weighted.txt
snap Feuille1(2).Image1 ${WORK}/weighted.png
click Feuille1(2).Image1
box ok
click pboxp.Option3
click pboxp.commande1
box yes
click Feuille3.Commande1
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt)

# The weights page after the two additions: each record's number and curve.
set(wanted "(1,1) (6,2) (8,2) (9,3)")
file(STRINGS ${WORK}/weights.txt lines ENCODING UTF-8)
set(listed "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9]+ [^:]+: ([0-9]+)  [^0-9]+([0-9]+) a[123]\\.")
    list(APPEND listed "(${CMAKE_MATCH_1},${CMAKE_MATCH_2})")
  endif()
endforeach()
string(JOIN " " listed ${listed})
if(NOT listed STREQUAL wanted)
  message(FATAL_ERROR "the weights page lists ${listed}, not ${wanted}:\n${lines}")
endif()

# Check 5 found every weight at a point of its curve and abscissa.
file(READ ${WORK}/check.txt check)
if(NOT check MATCHES "5\\)[^\n]*\n[^\n]*\n[^=]*= 0\n[^=]*= 4\n")
  message(FATAL_ERROR "check 5 did not validate the 4 weights:\n${check}")
endif()

# The file after the deletion: 3 curves, 8 points, and behind them the
# weight records of 1 (0.5), 6 (3) and 7 (4), each naming its point's
# record: its number, its curve and its weight.
file(READ ${data} after HEX)
le_int("${after}" 5 2 ncurves)
set(at 533)
bytes_at("${after}" ${at}+42 2 d4)
if(NOT ncurves EQUAL 3 OR NOT d4 STREQUAL "4434")
  message(FATAL_ERROR "the set does not hold 3 curves, 8 points and 3 weight records")
endif()
set(weights "")
foreach(w RANGE 2)
  math(EXPR from "${at} + 14 * ${w}")
  le_int("${after}" ${from} 4 seqno)
  le_int("${after}" ${from}+4 2 curve)
  bytes_at("${after}" ${from}+10 4 weight)
  list(APPEND weights "(${seqno},${curve},${weight})")
endforeach()
string(JOIN " " weights ${weights})
set(wanted "(1,1,0000003f) (7,2,00004040) (8,3,00008040)")
if(NOT weights STREQUAL wanted)
  message(FATAL_ERROR "after the deletion the weight records are ${weights}, not ${wanted}")
endif()

# The weight histogram: ordinates from a1's first (1 x 0.5) to a3's (7 x 4),
# and a2 (dark blue) reaching 6 x 3 = 18 on that scale, above half the
# frame's height (its last point unweighted would stand at 6).
expect_texts("the weight histogram" ${WORK}/weighted.txt "y1,2=.50,28.00")
execute_process(COMMAND ${PIXELS} ${WORK}/weighted.png ffffcc reaches 000080 55
  RESULT_VARIABLE high ERROR_VARIABLE why)
if(NOT high EQUAL 0)
  message(FATAL_ERROR "a2's weighted point is not drawn at its weighted ordinate: ${why}")
endif()
expect_no_members(set)
