# The line-script command on typed lines through the program's English (LANG
# A) or French (LANG F) menus, COUNT 1, 2, 100 or 101 lines, saved (Yes), no
# border, no link, no data set. A lines file holds 2 to 100 lines, the count
# its header reader takes:
#   1    no lines file is written, and a box says why, with the limits (no
#        save dialog comes: the driver stops at any dialog it was not told
#        of);
#   2    the lines file is written, then chosen again by a second run, which
#   100  reads it without an error box (the driver stops at any box it was
#        not told of) and shows the first and the last equation;
#   101  refused at the number of lines, which says its limit 100: message
#        337, answered No, ends the run.
# No line (0) is nolines.cmake.
# With SCREEN=<W>x<H> the run is made on a screen of that size, and the
# console of equations is checked as a person reads it there: the picture
# takes the window's room, its text grows with the screen as a page's does,
# no text runs past its right edge, every line printed is kept on it, and
# the last equation shows.
#
#   cmake -DQUOREL=<program> -DLANG=<A|F> -DCOUNT=<1|2|100|101> [-DSCREEN=<W>x<H>] -DWORK=<empty folder> -P fewlines.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(FOLDERS drawings)
set(looking "")
if(SCREEN)
  set(ENV{QUOREL_TEST_SCREEN} ${SCREEN})
  set(looking "geometry Feuille1 ${WORK}/console.geometry\npainted Feuille1.Image1 ${WORK}/console.painted\nsnap Feuille1 ${WORK}/console.png\n")
endif()
if(LANG STREQUAL "F")
  file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")
  set(menu genercase)
  set(quit mnuquit)
  set(yes o)
  set(no n)
  set(said "Une seule ligne a été entrée, aucun fichier de lignes n'est écrit : un fichier de lignes en tient de 2 à 100.")
  set(refused "valeur incorrecte car non numérique, non entière ou en dehors des limites")
else()
  set(menu genercase1)
  set(quit mnuquit1)
  set(yes y)
  set(no n)
  set(said "A single line was entered, no lines file is written : a lines file holds from 2 to 100 lines.")
  set(refused "incorrect value because non-numerical, non integer or outside the accepted range")
endif()
set(ok "click Feuille3.Commande1")
set(typed "")
foreach(i RANGE 1 ${COUNT})
  math(EXPR next "${i} + 1")
  string(APPEND typed "type Feuille3.Texte2 0:${i}&10:${next}\n${ok}\n")
endforeach()
if(COUNT EQUAL 1)
  set(saving "text messagef ${WORK}/linesfile.txt\nbox ok\n")
else()
  set(saving "dialog ${WORK}/drawings/typed\n")
endif()
quorel_start_lines(starting)
if(COUNT GREATER 100)
  file(WRITE ${WORK}/script.txt "${starting}click Feuille2.${menu}
# the question of the number of lines, and its limit
text Feuille3.RichText1p ${WORK}/question.txt
type Feuille3.Texte2 ${COUNT}
${ok}
text messagef ${WORK}/refused.txt
box no
wait Feuille2
click Feuille2.${quit}
")
  quorel_run(${WORK}/script.txt ENV LC_ALL=C)
  expect_texts("the number of lines asked" ${WORK}/question.txt "100)")
  expect_texts("the number refused" ${WORK}/refused.txt "${refused}")
  file(GLOB written ${WORK}/drawings/*)
  if(written)
    message(FATAL_ERROR "a refused run wrote: ${written}")
  endif()
  return()
endif()
set(script "${starting}click Feuille2.${menu}
type Feuille3.Texte2 ${COUNT}
${ok}
type Feuille3.Texte2 s
${ok}
${typed}# saved
type Feuille3.Texte2 ${yes}
${ok}
${saving}# no border, no link, no data set
${ok}
${ok}
type Feuille3.Texte2 ${no}
${ok}
wait Feuille2
")
if(COUNT GREATER_EQUAL 2)
  string(APPEND script "click Feuille2.${menu}
# the number of lines: the file's header gives it
type Feuille3.Texte2 0
${ok}
# the source: an empty answer chooses a file
${ok}
dialog ${WORK}/drawings/typed.txt
# no border, then the console of equations
${ok}
wait Feuille3
text Feuille1.Image1 ${WORK}/console.txt
${looking}# no link, no output script (message 21), no data set
${ok}
type Feuille3.Texte2 annul
${ok}
box ok
type Feuille3.Texte2 ${no}
${ok}
wait Feuille2
")
endif()
string(APPEND script "click Feuille2.${quit}\n")
file(WRITE ${WORK}/script.txt "${script}")
quorel_run(${WORK}/script.txt ENV LC_ALL=C)
if(COUNT EQUAL 1)
  expect_texts("the box after saving the line" ${WORK}/linesfile.txt "${said}")
  file(GLOB written ${WORK}/drawings/*)
  if(written)
    message(FATAL_ERROR "a lines file of one line was written: ${written}")
  endif()
else()
  expect_texts("the lines file read back" ${WORK}/drawings/typed.txt "Nblines=${COUNT}")
  expect_texts("the console" ${WORK}/console.txt "equation 1 : y=0.1* x + 1"
    "equation ${COUNT} : y=0.1* x + ${COUNT}")
endif()
if(SCREEN)
  include(${CMAKE_CURRENT_LIST_DIR}/console.cmake)
  check_console(${WORK} ${SCREEN} "equation ${COUNT} : ")
endif()
