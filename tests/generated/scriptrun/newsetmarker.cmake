# A generated set made while another set is open: sine_cosine.xy opened
# through the menu, then the logistic sequence named in the save dialog and
# written, and the program quits normally. The new set is whole, neither set
# keeps an in-use marker or a member, and the first is as it was but for its
# state tag.
#
#   cmake -DQUOREL=<program> -DDEMO=<demonstration folder> -DWORK=<empty folder> -P newsetmarker.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
file(COPY ${DEMO}/sine_cosine.xy DESTINATION ${WORK})
quorel_graphparams_lines(params "Logistic" COMMENTS)
quorel_open_lines(opening ${WORK}/sine_cosine.xy)
file(WRITE ${WORK}/script.txt
"${opening}wait Feuille2
click Feuille2.mnusuite12
# vary the coefficient
type Feuille3.Texte2 1
click Feuille3.Commande1
dialog ${WORK}/logistic
# 50 points, r from 2.5 to 3, first term 0.2
type Feuille3.Texte2 50
click Feuille3.Commande1
type Feuille3.Texte2 2.5-3
click Feuille3.Commande1
type Feuille3.Texte2 0.2
click Feuille3.Commande1
# curve 1's name: the proposal
click Feuille3.Commande1
${params}wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt ASWRITTEN)

# The same set as the logistic run without a set open writes.
expect_size("the generated set" ${WORK}/logistic.xy 9971)
expect_no_members(sine_cosine logistic)
expect_same_past_tag("the set opened first" ${DEMO}/sine_cosine.xy ${WORK}/sine_cosine.xy)
