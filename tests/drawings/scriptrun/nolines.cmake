# The line-script command with no line, through the program's English (LANG
# A) or French (LANG F) menus: 0 lines, typed; Yes to saving them, no
# border, no link, Yes to the data set. Neither a lines file nor a data set
# of nothing is written: no save dialog comes (the driver stops at any
# dialog it was not told of), and each Yes is answered by a box that says
# why nothing is written.
#
#   cmake -DQUOREL=<program> -DLANG=<A|F> -DWORK=<empty folder> -P nolines.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
if(LANG STREQUAL "F")
  file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")
  set(menu genercase)
  set(quit mnuquit)
  set(yes o)
  set(linesfile "Aucune ligne n'a été entrée, aucun fichier de lignes n'est écrit")
  set(dataset "Aucune ligne n'a été entrée, aucun fichier de données n'est écrit")
else()
  set(menu genercase1)
  set(quit mnuquit1)
  set(yes y)
  set(linesfile "No line was entered, no lines file is written")
  set(dataset "No line was entered, no data set is written")
endif()
set(ok "click Feuille3.Commande1")
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.${menu}
# no line, typed
type Feuille3.Texte2 0
${ok}
type Feuille3.Texte2 s
${ok}
# saved: told why not
type Feuille3.Texte2 ${yes}
${ok}
text messagef ${WORK}/linesfile.txt
box ok
# no border, no link
${ok}
${ok}
# the data set: told why not
type Feuille3.Texte2 ${yes}
${ok}
text messagef ${WORK}/dataset.txt
box ok
wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt ENV LC_ALL=C)
expect_texts("the box after saving the lines" ${WORK}/linesfile.txt "${linesfile}")
expect_texts("the box after the data set" ${WORK}/dataset.txt "${dataset}")
