# A task of the guide as a user takes it, in English (LANG=A) or in French
# (LANG=F), with the answers the guide gives. TASK=plot: the set of positive
# values opened and plotted through the menus (read the file, the open set,
# points, no polar graph, the options as they stand), then the plot ended.
# TASK=typed: a new set of two curves of three points typed through the plot
# command, then plotted. Each question the run answers is saved as the
# window shows it: it must ask what the guide quotes, and in English the
# guide must still quote it. The plot must show the set's title and both
# curves inside the frame.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DDEMO=<growth.xy>
#         -DGUIDE=<docs/guide.md> -DLANG=<A or F> -DTASK=<plot or typed>
#         -DWORK=<empty folder> -P guiderun.cmake
cmake_policy(SET CMP0054 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../common/scriptrun.cmake)
if(TASK STREQUAL "plot")
  quorel_work(COPY ${DEMO})
else()
  quorel_work()
endif()

quorel_menus(${LANG})

# One answer to the question window, the question saved first as NAME.txt
# when a name is given.
function(answer name text)
  if(NOT name STREQUAL "-")
    string(APPEND lines "text Feuille3.RichText1p ${WORK}/${name}.txt\n")
  endif()
  if(NOT "${text}" STREQUAL "")
    string(APPEND lines "type Feuille3.Texte2 ${text}\n")
  endif()
  string(APPEND lines "click Feuille3.Commande1\n")
  set(lines "${lines}" PARENT_SCOPE)
endfunction()

quorel_start_lines(lines)
string(APPEND lines "${language}")
if(TASK STREQUAL "plot")
  string(APPEND lines "click Feuille2.${open}
dialog ${data}
click Feuille2.${plot}
wait Feuille1
click Feuille1.Image1
")
  answer(fileoption ${read})
  string(APPEND lines "text messagef ${WORK}/openset.txt
box yes
# the variation offer: the points
dialog 0
text messagef ${WORK}/tuning.txt
box ok
text messagef ${WORK}/polar.txt
box no
")
  set(title "Growth of two cultures")
  set(curves "culture A" "culture B")
  if(LANG STREQUAL "F")
    # What each question says, as the French program words it.
    set(questions
      fileoption "voulez-vous introduire ou lire des données sur fichier ('s', 'l')(par défaut 'l')"
      openset "Voulez-vous continuer avec le fichier en cours d'utilisation : "
      tuning "Il n'y a pas de réglage sauvegardé pour les paramètres actuels : résolution et police de caractères."
      polar "Les données en cours ont le format permettant le type de graphique 'polaire', adoptez-vous ce type de représentation ?")
  else()
    set(questions
      fileoption "Do yo want to read or enter data ('s', 'r')('r' by default)"
      openset "Do you want to continue with the file : "
      tuning "There is no tuning saved for the current parameters : resolution and characters policy"
      polar "The data under analysis enable the type of graph 'polar', do you wish to create such a graph ?")
  endif()
elseif(TASK STREQUAL "typed")
  string(APPEND lines "click Feuille2.${plot}
wait Feuille1
click Feuille1.Image1
")
  answer(fileoption s)
  string(APPEND lines "dialog ${WORK}/typed\n")
  # 2 curves, 60 columns, the default lines, the title
  answer(curves 2)
  answer(- 60)
  answer(- "")
  answer(- "Typed set")
  # curve 1: 3 points, no weights, no named variable, its name; curve 2
  answer(points 3)
  answer(weight n)
  answer(nonnum n)
  answer(- alpha)
  answer(- 3)
  answer(- beta)
  # no guess of the abscissae, no dates, then x and y of each point
  answer(guess 0)
  answer(dates n)
  foreach(value 0 0 1 5 2 10 0 1 1 6 2 11)
    answer(- ${value})
  endforeach()
  # the significant figures of both scales, no comments
  answer(- 4)
  answer(- 4)
  answer(comments "")
  set(title "Typed set")
  set(curves alpha beta)
  if(LANG STREQUAL "F")
    set(questions
      curves "entrez le nombre de courbes (normalement inférieur à 15) ?"
      points "entrez le nombre de points, courbe : 1"
      weight "y-a-t-il une pondération ?"
      nonnum "Y-a-t-il une variable non numérique ?"
      guess "Vous pouvez activer la suggestion de valeurs pour les abscisses lors de la saisie des coordonnées."
      dates "les coordonnées x sont-elles des dates ?"
      comments "voulez-vous introduire/modifier des commentaires ?")
  else()
    set(questions
      curves "enter the number of curves (normally under 15)"
      points "enter the number of points, curve : 1"
      weight "Is there a weight ?"
      nonnum "Is there a not numeric variable ?"
      guess "You can enable the program to guess the values of abscissae when typing in the coordinates"
      dates "Are the coordinates 'x' (abscissae) dates ?"
      comments "do you want to enter/edit comments ?")
  endif()
else()
  message(FATAL_ERROR "unknown task ${TASK}")
endif()
string(APPEND lines "# the options dialog as it stands
click Feuille7.Commande1
wait Feuille1(1)
snap Feuille1(1).Image1 ${WORK}/plot.png
text Feuille1(1).Image1 ${WORK}/plot.txt
click Feuille1(1).Image1
text messagef ${WORK}/continuation.txt
box ok
")
answer(endofplot "")
string(APPEND lines "click Feuille2.${quit}\n")
if(LANG STREQUAL "F")
  list(APPEND questions continuation "poursuite du programme ?" endofplot "sortie : X, autres paramêtres : P")
else()
  list(APPEND questions continuation "continuation of program ?" endofplot "exit : X, new parameters : P")
endif()

file(WRITE ${WORK}/script.txt "${lines}")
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
expect_lines("the plot" "${plotted}" "${title}" ${curves})
# Both curves inside the pale yellow frame: the first in cyan, the second
# in navy.
expect_colours("the plot" ${WORK}/plot.png ffffcc 00ffff 000080)
