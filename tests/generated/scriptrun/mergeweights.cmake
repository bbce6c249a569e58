# A merge of three weighted sets through the program's menu, in English
# (LANG A) or in French (LANG F): A (a1 of 3 points weighted at its first
# and third, a2 of 2), B (b1 of 3 points, all weighted), C (c1 of 1 point,
# c2 of 2 weighted at its second). A weight record's first field is its
# point's running record number in the set: in the merged set of 11 points
# each must name a point of its own curve, (1,1) (3,1) (6,3) (7,3) (8,3)
# (11,5), C's second curve counted once.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DLANG=<A|F> -DWORK=<empty folder> -P mergeweights.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
if(LANG STREQUAL "F")
  file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")
  set(item mnufusion)
  set(quit mnuquit)
  set(yes oui)
else()
  set(item mnufusion1)
  set(quit mnuquit1)
  set(yes yes)
endif()
quorel_mkxy("title A\ncurve a1\n1 1\nw 1 0.5\n2 2\n3 3\nw 3 0.25\ncurve a2\n4 4\n5 5\n" ${WORK}/seta.xy)
quorel_mkxy("title B\ncurve b1\n6 6\nw 6 1.5\n7 7\nw 7 2.5\n8 8\nw 8 3.5\n" ${WORK}/setb.xy)
quorel_mkxy("title C\ncurve c1\n9 9\ncurve c2\n10 10\n11 11\nw 11 4.5\n" ${WORK}/setc.xy)
quorel_graphparams_lines(params "Merged")
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.${item}
# the introduction on the report page
click Feuille1.Commande1
# message 344: the sets are xy files
box ok
dialog ${WORK}/seta.xy
click Feuille1.Commande1
dialog ${WORK}/setb.xy
# message 345: one more set
type Feuille3.Texte2 ${yes}
click Feuille3.Commande1
click Feuille1.Commande1
dialog ${WORK}/setc.xy
# no other set, then confirmed
click Feuille3.Commande1
type feuille13.Text2 ${yes}
click feuille13.commande1
# the name of the result in the save dialog
click Feuille3.Commande1
dialog ${WORK}/merged.xy
${params}wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt)

# The weight records of the merged set, after its header (107 bytes), its 5
# curve records (62 each) and its 11 point records (30 each), each 14 bytes:
# the running record number (4 bytes), the curve (2), the abscissa and the
# weight (4 each), little-endian.
function(littleendian hex out)
  string(LENGTH "${hex}" n)
  set(value "")
  while(n GREATER 0)
    math(EXPR n "${n} - 2")
    string(SUBSTRING "${hex}" ${n} 2 byte)
    string(APPEND value ${byte})
  endwhile()
  math(EXPR value "0x${value}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()
file(READ ${WORK}/merged.xy set HEX)
math(EXPR at "2 * (107 + 62 * 5 + 30 * 11)")
set(weights "")
foreach(w RANGE 1 6)
  string(SUBSTRING "${set}" ${at} 8 seqno)
  math(EXPR curveat "${at} + 8")
  string(SUBSTRING "${set}" ${curveat} 4 curve)
  littleendian(${seqno} seqno)
  littleendian(${curve} curve)
  list(APPEND weights "(${seqno},${curve})")
  math(EXPR at "${at} + 28")
endforeach()
string(JOIN " " weights ${weights})
if(NOT weights STREQUAL "(1,1) (3,1) (6,3) (7,3) (8,3) (11,5)")
  message(FATAL_ERROR "the merged set's weights name the points ${weights}, "
    "not (1,1) (3,1) (6,3) (7,3) (8,3) (11,5)")
endif()
