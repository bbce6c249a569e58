# A generator killed while it writes a new set, then the same command run
# again to its end: "suites logistic 1" from the menu, the coefficient
# varied, the new set named "logistic" in the save dialog; the first run is
# killed (SIGKILL) while it waits at the number of points, which leaves the
# new file it was writing beside the name, its members and its in-use
# marker. The killed run's set never took its name, so the next start
# removes all of it without a question: the second run asks nothing about
# the killed one and writes the set; after its quit nothing of the killed
# run, nor of its own, is left beside the set.
#
#   cmake -DQUOREL=<program> -DWORK=<empty folder> -P killedset.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
set(data ${WORK}/logistic.xy)

quorel_start_lines(starting)
set(choice "${starting}click Feuille2.mnusuite12
# vary the coefficient, the new set's name
type Feuille3.Texte2 1
click Feuille3.Commande1
dialog ${WORK}/logistic
")

# The first run, killed after <delay> ms at the number of points, which it
# waits at longer than any delay tried.
function(killed_run delay)
  quorel_work()
  file(WRITE ${WORK}/script.txt "${choice}text Feuille3.RichText1p ${WORK}/reached.txt
sleep 600000
")
  quorel_run(${WORK}/script.txt FAILURE failure TIMEOUT 120 ENV QUOREL_KILL_AFTER_MS=${delay})
endfunction()
foreach(delay 3000 6000 12000 24000 48000)
  killed_run(${delay})
  if(EXISTS ${WORK}/reached.txt)
    break()
  endif()
endforeach()
if(NOT EXISTS ${WORK}/reached.txt)
  message(FATAL_ERROR "the first run never reached the number of points")
endif()
file(GLOB written ${WORK}/logistic.xy.quorel-*)
if(NOT written OR NOT EXISTS ${WORK}/logistic0)
  message(FATAL_ERROR "the killed run left no new file or no marker")
endif()

quorel_graphparams_lines(params "Logistic" COMMENTS)
file(WRITE ${WORK}/script.txt "${choice}# 50 points, r from 2.5 to 3, first term 0.2, curve 1's proposed name
type Feuille3.Texte2 50
click Feuille3.Commande1
type Feuille3.Texte2 2.5-3
click Feuille3.Commande1
type Feuille3.Texte2 0.2
click Feuille3.Commande1
click Feuille3.Commande1
${params}wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt ASWRITTEN)

expect_size("the new set" ${data} 9971)
expect_no_working(${WORK})
expect_no_members(logistic)
