# A new set generated under the name of a set another run has open, in
# English (LANG=A) or in French (LANG=F), on a copy of the demonstration
# set. Run A opens the set and is stopped (SIGSTOP) at the main window, the
# set's members made and closed. Run B then chooses the logistic sequence through its menus and
# names the same set in the save dialog, agreeing to replace it: it is told
# that another run has the set open, in the words of an opening, and quits.
# A goes on (SIGCONT), changes the title through the modification program
# and quits. Nothing of A's may be lost: A's title in the set, the set
# whole, and nothing of ours left beside it.
#
#   cmake -DQUOREL=<program> -DCHECKXY=<quorel_checkxy> -DDEMO=<demo .xy>
#         -DWORK=<empty folder> -DLANG=A|F -P generatedover.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pausedrun.cmake)
quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(said "est ouvert par une autre exécution du programme")
  set(logistic mnusuite11)
else()
  set(said "is open in another run of the program")
  set(logistic mnusuite12)
endif()
quorel_work(COPY ${DEMO})
get_filename_component(title ${name} NAME_WE)
set(newtitle "Written by the first run")

# Run A, stopped with the set open.
pausedrun_start("${newtitle}" "" OPENED)

# Run B, while A is stopped with the set open: the set's name chosen for
# the new set, its replacement agreed to.
quorel_start_lines(starting)
file(WRITE ${WORK}/b.txt
"${starting}${language}click Feuille2.${logistic}
# vary the coefficient, the new set's name
type Feuille3.Texte2 1
click Feuille3.Commande1
dialog ${data}
box yes
text messagef ${WORK}/box.txt
box ok
wait Feuille2
click Feuille2.${quit}
")
pausedrun_beside(${WORK}/b.txt)
if(NOT failure STREQUAL "")
  message(FATAL_ERROR "${failure}")
endif()
expect_texts("run B's box" ${WORK}/box.txt "${said}" "${name}")

pausedrun_end()
pausedrun_expect_kept("${newtitle}")
