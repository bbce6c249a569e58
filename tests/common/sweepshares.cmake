# The whole sweep of a long road split into parts: every question of the
# road is left in exactly one part, whatever the count of parts, and the
# lines that are no question count for none.
#
#   cmake -P sweepshares.cmake
include(${CMAKE_CURRENT_LIST_DIR}/cancelsweep.cmake)

# Seven questions among lines that ask none (a comment, a wait, a typing, a
# click of the main window's menu).
set(lines "# the start" "box ok" "wait Feuille2" "click Feuille2.mnuopen" "dialog /a/set.xy"
          "type feuille13.Text2 1" "click feuille13.commande1" "box yes" "input 3"
          "click Feuille3.commande1" "box cancel" "click fboxf.commande1")
set(wrong "")
# Two parts, by hand: the odd questions, then the even ones.
_sweep_share("${lines}" 1 2 first)
_sweep_share("${lines}" 2 2 second)
if(NOT first STREQUAL "1;3;5;7" OR NOT second STREQUAL "2;4;6")
  string(APPEND wrong "two parts leave ${first} and ${second};")
endif()
foreach(parts RANGE 2 9)
  set(all "")
  foreach(part RANGE 1 ${parts})
    _sweep_share("${lines}" ${part} ${parts} share)
    list(APPEND all ${share})
  endforeach()
  list(SORT all COMPARE NATURAL)
  if(NOT all STREQUAL "1;2;3;4;5;6;7")
    string(APPEND wrong " ${parts} parts leave ${all};")
  endif()
endforeach()
if(NOT wrong STREQUAL "")
  message(FATAL_ERROR "the sweep's parts are wrong:${wrong}")
endif()
