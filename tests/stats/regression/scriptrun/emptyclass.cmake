# The regression by classes through the main window's menu on a set that
# leaves a class empty, CASE "gap" or "emptycurve":
#   gap         one curve whose x skip 5 to 9, shared into classes of width
#               5 from 0: the second class holds no point. The class counts
#               are plotted with their x graduation just under the base
#               line, where it is seen.
#   emptycurve  four curves, every curve a class, the second without
#               points.
# Every plot is drawn, the adjusted one last, and no error box comes on the
# way: the script answers only the boxes of a sound run, and the driver
# stops at any other.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DCASE=<gap|emptycurve> -DWORK=<empty folder>
#         -P emptyclass.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()

quorel_start_lines(starting)
if(CASE STREQUAL "gap")
  set(points "")
  foreach(k RANGE 0 20)
    if(k LESS 5 OR k GREATER 9)
      math(EXPR y "2 * ${k} + ${k} % 2")
      string(APPEND points "${k} ${y}\n")
    endif()
  endforeach()
  quorel_mkxy("title gap run\ncurve shared\n${points}" ${WORK}/set.xy)
  quorel_regclass_lines(classes ${WORK}/tests.txt INTO ${WORK})
  string(REPLACE "snap Feuille1.Image1 ${WORK}/cardinality.png\n"
    "snap Feuille1.Image1 ${WORK}/cardinality.png\ntextat Feuille1.Image1 ${WORK}/cardinality.txt\n"
    classes "${classes}")
  # the two pages of introduction, then the run from its lower limit
  set(run "click Feuille3.Commande1\nclick Feuille3.Commande1\n${classes}")
  set(plots scatter cardinality adjusted)
else()
  string(CONCAT curves "title empty curve run\n" "curve first\n1 2\n1 4\n1 3\n" "curve second\n"
    "curve third\n3 8\n3 10\n3 9\n" "curve fourth\n5 12\n5 15\n5 13\n")
  quorel_mkxy("${curves}" ${WORK}/set.xy)
  quorel_tables_lines(tables 100 20)
  string(CONCAT run
    "${tables}"
    "# the summary, the coherence check and 1451\n"
    "box ok\nbox ok\nbox ok\n"
    "wait Feuille1\nsnap Feuille1.Image1 ${WORK}/scatter.png\nclick Feuille1.Commande1\n"
    "# the tests at 5%, then no forecast\n"
    "type feuille13.Text2 5\nclick feuille13.commande1\n"
    "wait Feuille1\nclick Feuille1.Commande1\n"
    "box no\n"
    "wait Feuille1\nsnap Feuille1.Image1 ${WORK}/adjusted.png\nclick Feuille1.Commande1\n"
    "wait Feuille2\n")
  set(plots scatter adjusted)
endif()

file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.regclass1
# 265, then 103: an existing file
box ok
box yes
dialog ${WORK}/set.xy
${run}click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt TIMEOUT 90)
expect_snapshots(${plots})

if(CASE STREQUAL "gap")
  # The title stands 12 pixels above the base line; the graduation under
  # it, inside the picture.
  file(STRINGS ${WORK}/cardinality.txt printed)
  list(GET printed 0 scale)
  string(REGEX MATCH "pixels [0-9]+ ([0-9]+)$" found "${scale}")
  set(height ${CMAKE_MATCH_1})
  set(base "")
  set(graduation "")
  foreach(line IN LISTS printed)
    if(line MATCHES "^[-0-9.]+ ([-0-9.]+) CARDINALITY OF CLASSES :")
      math(EXPR base "${CMAKE_MATCH_1} + 12")
    elseif(line MATCHES "^[-0-9.]+ ([-0-9]+)[.0-9]* \\|2\\.5$")
      set(graduation ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(base STREQUAL "" OR graduation STREQUAL "")
    message(FATAL_ERROR "no title or no x graduation on the class counts:\n${printed}")
  endif()
  math(EXPR below "${graduation} - ${base}")
  if(below LESS 0 OR below GREATER 20 OR NOT graduation LESS height)
    message(FATAL_ERROR "the x graduation is at ${graduation}, the base line at ${base}, the picture ${height} high")
  endif()
endif()
