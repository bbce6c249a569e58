# The deseasonalisation with the program in French: chosen from the main
# window's menu, its source question is saved as the box shows it and
# compared; the values are to be typed, not saved, and the periodicity
# question is left empty and not asked again, which leaves the module; the program quits.
#
#   cmake -DQUOREL=<program> -DWORK=<empty folder> -P deseason_fr.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()
# Key 2 of the settings holds the language the program starts in.
file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")

quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.mnudeseas1
# 296, then 297 saved and answered no (typed values), 307 no (not saved)
box ok
text messagef ${WORK}/source.txt
box no
box no
click feuille13.commande2
# the periodicity left empty: no to starting again
box no
wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt)

printed_lines(${WORK}/source.txt lines)
expect_lines("the source question" "${lines}"
  "Voulez-vous utiliser un fichier de données existant (les fichiers de ce module sont du type 'racine.tms' ou 'racine.xy') ?")
