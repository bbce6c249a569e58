# The deseasonalisation with the program in French on a typed quarterly
# series that holds a 0: the multiplicative model is refused with a box that
# says why (its logarithms need values above 0) and names the period, the
# model is asked again, and its question cancelled leaves the module.
#
#   cmake -DQUOREL=<program> -DWORK=<empty folder> -P notpositive.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()
# Key 2 of the settings holds the language the program starts in.
file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")

set(values 12.5 8.25 0 15.5 13.25 9.5 11.25 16.75 14.5 10.25 12.75 17.5)
set(typed "")
foreach(value IN LISTS values)
  string(APPEND typed "type feuille13.Text2 ${value}\nclick feuille13.commande1\n")
endforeach()

quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.mnudeseas1
# 296, 297 no (typed values), 307 no (not saved)
box ok
box no
box no
type feuille13.Text2 t
click feuille13.commande1
type feuille13.Text2 12
click feuille13.commande1
# 3 years confirmed
box yes
${typed}# 318, then the model-choice plot
box ok
wait Feuille1
click Feuille1.Commande1
# the multiplicative model, refused with its reason
type feuille13.Text2 *
click feuille13.commande1
text messagef ${WORK}/refusal.txt
box ok
# asked again: the question cancelled, and no to going on, leaves the module
wait feuille13
click feuille13.commande2
box no
wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt TIMEOUT 90)

file(READ ${WORK}/refusal.txt refusal)
string(REGEX REPLACE "[ \r\n]+" " " refusal "${refusal}")
foreach(part "Le modèle multiplicatif prend les logarithmes des valeurs"
             "il demande des valeurs supérieures à 0, et la période 3 vaut 0.")
  string(FIND "${refusal}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the refusal of the multiplicative model lacks \"${part}\":\n${refusal}")
  endif()
endforeach()
