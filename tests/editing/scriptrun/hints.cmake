# The questions of the add-data program through the main window's menus, in
# English (LANG=A) or French (LANG=F), on copies of the demonstration set:
# the insertion's question of more points shows its default once; the
# append's abscissa question names the point and its curve once, and after a
# refused letter the question is still within the three lines the prompt
# shows. The prompt is saved before every answer.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DWORK=<empty folder> -DLANG=A|F -P hints.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(hint "(par défaut oui)")
  set(more "Y-a-t-il d'autres points à insérer ?")
  set(abscissa "entrez la valeur de l'abscisse")
  set(refused "vous devez entrer une valeur numérique")
  set(curve "courbe : ")
else()
  set(hint "(yes by default)")
  set(more "Is there other points to add ?")
  set(abscissa "enter abscissa value")
  set(refused "You must enter a numeric value")
  set(curve "curve 1")
endif()

# The lines that give the prompt window each answer (nothing for "") after
# saving what it shows to ${WORK}/<tag>_<n>.txt.
function(saved_answers var tag)
  set(lines "")
  set(n 0)
  foreach(answer IN LISTS ARGN)
    math(EXPR n "${n} + 1")
    string(APPEND lines "text Feuille3.RichText1p ${WORK}/${tag}_${n}.txt\n")
    if(NOT answer STREQUAL "-")
      string(APPEND lines "type Feuille3.Texte2 ${answer}\n")
    endif()
    string(APPEND lines "click Feuille3.Commande1\n")
  endforeach()
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# The saved prompt of <tag> that holds <text>, in <var>.
function(prompt_with var tag text)
  file(GLOB saved ${WORK}/${tag}_*.txt)
  foreach(file ${saved})
    file(READ ${file} shown)
    string(FIND "${shown}" "${text}" at)
    if(NOT at EQUAL -1)
      set(${var} "${shown}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no prompt of the ${tag} showed \"${text}\"")
endfunction()

# How often <text> stands in <shown>, in <var>.
function(count_in var shown text)
  string(LENGTH "${shown}" before)
  string(REPLACE "${text}" "" rest "${shown}")
  string(LENGTH "${rest}" after)
  string(LENGTH "${text}" one)
  math(EXPR times "(${before} - ${after}) / ${one}")
  set(${var} ${times} PARENT_SCOPE)
endfunction()

# The insertion: manual positioning, record 3 confirmed, the point, then
# no more points and the end.
quorel_work(COPY ${DEMO})
quorel_inuse_lines(start ${add} EXPLANATION)
saved_answers(steps insert 2 1 3 ${yes} 2.5 2.5 - N -)
quorel_open_lines(opening ${data} LANG ${LANG})
file(WRITE ${WORK}/script.txt "${opening}${start}${steps}# no consistency check\nbox no\nclick Feuille2.${quit}\n")
quorel_run(${WORK}/script.txt ENV LC_ALL=C.UTF-8)
prompt_with(shown insert "${more}")
count_in(times "${shown}" "${hint}")
if(NOT times EQUAL 1)
  message(FATAL_ERROR "the question of more points shows its default ${times} times:\n${shown}")
endif()

# The append: choice 1, curve 1, a letter refused as the abscissa, then the
# point (0.5, 2), no more points, no other curve, the end.
quorel_work(COPY ${DEMO})
saved_answers(steps append 1 1 x 0.5 2 N N -)
file(WRITE ${WORK}/script.txt "${opening}${start}${steps}# no consistency check\nbox no\nclick Feuille2.${quit}\n")
quorel_run(${WORK}/script.txt ENV LC_ALL=C.UTF-8)
file(READ ${WORK}/append_3.txt first)
count_in(times "${first}" "${curve}")
if(NOT times EQUAL 1 OR first MATCHES "${abscissa}.*${abscissa}")
  message(FATAL_ERROR "the first abscissa question names its point ${times} times:\n${first}")
endif()
prompt_with(again append "${refused}")
string(REPLACE "\n" ";" lines "${again}")
list(SUBLIST lines 0 3 visible)
string(FIND "${visible}" "${abscissa}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "after the refused letter the question is not within the first three lines:\n${again}")
endif()
expect_no_members(sine_cosine)
