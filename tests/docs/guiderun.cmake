# The guide's first task as a user takes it, in English (LANG=A) or in
# French (LANG=F): the set of positive values opened and plotted through the
# menus with the usual answers the guide gives (read the file, the open set,
# points, no polar graph, the options as they stand), then the plot ended.
# Each question the run answers is saved as the window shows it: it must
# ask what the guide quotes, and in English the guide must still quote it.
# The plot must show the set's title and both curves inside the frame.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DDEMO=<growth.xy>
#         -DGUIDE=<docs/guide.md> -DLANG=<A or F> -DWORK=<empty folder> -P guiderun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})

if(LANG STREQUAL "F")
  set(language "click Feuille2.mnulang1
input F
wait Feuille2
")
  set(open mnuopen1)
  set(plot mnuquore1)
  set(quit mnuquit)
  set(read l)
  # What each question says, as the French program words it.
  set(questions
    fileoption "voulez-vous introduire ou lire des données sur fichier ('s', 'l')(par défaut 'l')"
    openset "Voulez-vous continuer avec le fichier en cours d'utilisation : "
    tuning "Il n'y a pas de réglage sauvegardé pour les paramètres actuels : résolution et police de caractères."
    polar "Les données en cours ont le format permettant le type de graphique 'polaire', adoptez-vous ce type de représentation ?"
    continuation "poursuite du programme ?"
    endofplot "sortie : X, autres paramêtres : P")
else()
  set(language "")
  set(open mnuopen)
  set(plot mnuquore)
  set(quit mnuquit1)
  set(read r)
  set(questions
    fileoption "Do yo want to read or enter data ('s', 'r')('r' by default)"
    openset "Do you want to continue with the file : "
    tuning "There is no tuning saved for the current parameters : resolution and characters policy"
    polar "The data under analysis enable the type of graph 'polar', do you wish to create such a graph ?"
    continuation "continuation of program ?"
    endofplot "exit : X, new parameters : P")
endif()

file(WRITE ${WORK}/script.txt
"# the first-use notice of the main window
box ok
wait Feuille2
${language}click Feuille2.${open}
dialog ${data}
click Feuille2.${plot}
wait Feuille1
click Feuille1.Image1
text Feuille3.RichText1p ${WORK}/fileoption.txt
type Feuille3.Texte2 ${read}
click Feuille3.Commande1
text messagef ${WORK}/openset.txt
box yes
# the variation offer: the points
dialog 0
text messagef ${WORK}/tuning.txt
box ok
text messagef ${WORK}/polar.txt
box no
# the options dialog as it stands
click Feuille7.Commande1
wait Feuille1(1)
snap Feuille1(1).Image1 ${WORK}/plot.png
text Feuille1(1).Image1 ${WORK}/plot.txt
click Feuille1(1).Image1
text messagef ${WORK}/continuation.txt
box ok
text Feuille3.RichText1p ${WORK}/endofplot.txt
click Feuille3.Commande1
click Feuille2.${quit}
")

quorel_run(${WORK}/script.txt)

# Texts are compared with every run of blanks and line breaks as one space:
# the windows and the guide break their lines in other places.
function(flattened file result)
  file(READ ${file} content)
  string(REGEX REPLACE "[ \t\r\n]+" " " content "${content}")
  set(${result} "${content}" PARENT_SCOPE)
endfunction()

flattened(${GUIDE} guide)
list(LENGTH questions count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET questions ${i} name)
  list(GET questions ${j} quote)
  if(NOT EXISTS ${WORK}/${name}.txt)
    message(FATAL_ERROR "the question ${name} was not saved")
  endif()
  flattened(${WORK}/${name}.txt shown)
  string(FIND "${shown}" "${quote}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the question ${name} does not say \"${quote}\":\n${shown}")
  endif()
  if(LANG STREQUAL "A")
    string(FIND "${guide}" "${quote}" quoted)
    if(quoted EQUAL -1)
      message(FATAL_ERROR "docs/guide.md no longer quotes the question ${name}: \"${quote}\"")
    endif()
  endif()
endforeach()

printed_lines(${WORK}/plot.txt plotted)
expect_lines("the plot" "${plotted}" "Growth of two cultures" "culture A" "culture B")
# Both curves inside the pale yellow frame: culture A in cyan, B in navy.
expect_colours("the plot" ${WORK}/plot.png ffffcc 00ffff 000080)
