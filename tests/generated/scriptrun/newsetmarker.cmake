# Generated sets made while another set is open: sine_cosine.xy opened
# through the menu, then the logistic sequence named in the save dialog and
# written, twice over (the second replaces the first in the main window),
# and the program quits normally. Each new set is whole, no set keeps an
# in-use marker or a member, and the first is as it was but for its state
# tag. LANG=F runs the French program.
#
#   cmake -DQUOREL=<program> -DDEMO=<demonstration folder> -DWORK=<empty folder> [-DLANG=F] -P newsetmarker.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
file(COPY ${DEMO}/sine_cosine.xy DESTINATION ${WORK})
quorel_graphparams_lines(params "Logistic" COMMENTS)
quorel_menus("${LANG}")
quorel_open_lines(opening ${WORK}/sine_cosine.xy LANG "${LANG}")
set(logistic mnusuite12)
if("${LANG}" STREQUAL "F")
  set(logistic mnusuite11)
endif()
set(script "${opening}")
foreach(name logistic logistic2)
  string(APPEND script "wait Feuille2
click Feuille2.${logistic}
# vary the coefficient
type Feuille3.Texte2 1
click Feuille3.Commande1
dialog ${WORK}/${name}
# 50 points, r from 2.5 to 3, first term 0.2
type Feuille3.Texte2 50
click Feuille3.Commande1
type Feuille3.Texte2 2.5-3
click Feuille3.Commande1
type Feuille3.Texte2 0.2
click Feuille3.Commande1
# curve 1's name: the proposal
click Feuille3.Commande1
${params}")
endforeach()
file(WRITE ${WORK}/script.txt "${script}wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt ASWRITTEN)

# The same sets as the logistic run without a set open writes.
expect_size("the first generated set" ${WORK}/logistic.xy 9971)
expect_size("the second generated set" ${WORK}/logistic2.xy 9971)
expect_no_members(sine_cosine logistic logistic2)
expect_same_past_tag("the set opened first" ${DEMO}/sine_cosine.xy ${WORK}/sine_cosine.xy)
