# The listing of a two-curve set, one curve with a 40-character name, through
# the main window's menus in English (LANG=A) or French (LANG=F) with a
# 12-point result font, on the offscreen platform's 800-pixel-wide screen:
# its questions say their default once; every curve line shows its running
# total on the screen, wrapped where it does not fit; then the curve data
# are printed on the PDF printer with landscape and A3 paper chosen in the
# print dialog and "N" to the portrait question: every printed page is A3
# landscape, the curve lines keep their running totals, and the new page
# that ends the section prints no blank sheet.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DWORK=<empty folder> -DLANG=A|F -P listpaper.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
file(WRITE ${WORK}/config/quorel/settings "8=0,Arial-12-normal\n")
set(data ${WORK}/named.xy)
quorel_mkxy("title Two curves, one long name
curve A curve whose name has forty characters
1 1
2 4
3 9
curve short
1 2
2 3
" ${data})
quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(list mnuliste)
  set(nohint "(par défaut non)")
  set(yeshint "(par défaut oui)")
  set(total "cumul de points")
else()
  set(list mnuliste1)
  set(nohint "(No by default)")
  set(yeshint "(yes by default)")
  set(total "cumulation of points")
endif()

quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}${language}click Feuille2.${list}
# the kinds of files, the data set, not only the general data
box ok
dialog ${data}
text Feuille3.RichText1p ${WORK}/first.txt
click Feuille3.Commande1
# the general data, the curves, the (empty) weights
wait Feuille3
click Feuille3.Commande1
wait Feuille3
textat Feuille1.Image1 ${WORK}/curves.txt
snap Feuille1.Image1 ${WORK}/curves.png
# printing asked and confirmed at the curves' pause, which goes on
click Feuille3.Commande4
click Feuille3.Commande1
click Feuille3.Commande1
# no ranges: every point; the names, the comments, the end of the data
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille3.Commande1
# the print dialog: landscape on A3; not portrait, the curve data, which ends
# with a new page
dialog orientation=landscape;paper=A3
text Feuille3.RichText1p ${WORK}/portrait.txt
type Feuille3.Texte2 N
click Feuille3.Commande1
type Feuille3.Texte2 2
click Feuille3.Commande1
click Feuille2.${quit}
")
file(REMOVE ${WORK}/home/Documents/quorel.pdf)
quorel_run(${WORK}/script.txt TIMEOUT 120)

# Each question's default once.
foreach(question first:${nohint} portrait:${yeshint})
  string(REPLACE ":" ";" pair "${question}")
  list(GET pair 0 tag)
  list(GET pair 1 hint)
  file(READ ${WORK}/${tag}.txt shown)
  string(REPLACE "${hint}" "" rest "${shown}")
  string(LENGTH "${shown}" before)
  string(LENGTH "${rest}" after)
  string(LENGTH "${hint}" one)
  math(EXPR times "(${before} - ${after}) / ${one}")
  if(NOT times EQUAL 1)
    message(FATAL_ERROR "the ${tag} question shows its default ${times} times:\n${shown}")
  endif()
endforeach()

# On the screen: both running totals, each piece within the page. The
# places are in twips: a piece of n characters of the 12-point font is at
# least 5 pixels a character wide.
file(STRINGS ${WORK}/curves.txt places ENCODING UTF-8)
list(GET places 0 scale)
string(REGEX MATCH "^# scale ([-0-9]+)[.0-9e]* [-0-9.e]+ ([0-9]+)[.0-9e]* [-0-9.e]+ pixels ([0-9]+)" ok "${scale}")
math(EXPR edge "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2}")
math(EXPR least "5 * ${CMAKE_MATCH_2} / ${CMAKE_MATCH_3}")
set(totals 0)
foreach(place IN LISTS places)
  if(NOT place MATCHES "^([-0-9]+)[.0-9e]* [-0-9.e]+ (.*)$")
    continue()
  endif()
  set(x ${CMAKE_MATCH_1})
  set(text "${CMAKE_MATCH_2}")
  string(LENGTH "${text}" length)
  math(EXPR end "${x} + ${least} * ${length}")
  if(end GREATER edge)
    message(FATAL_ERROR "the piece \"${text}\" at ${x} runs past the page's right edge ${edge}")
  endif()
  string(FIND "${text}" "${total}" at)
  if(NOT at EQUAL -1)
    math(EXPR totals "${totals} + 1")
  endif()
endforeach()
# two curve lines and the total line
if(NOT totals EQUAL 3)
  message(FATAL_ERROR "the curves page shows ${totals} running totals, not 3:\n${places}")
endif()

set(pdf ${WORK}/home/Documents/quorel.pdf)
if(NOT EXISTS ${pdf})
  message(FATAL_ERROR "nothing was printed")
endif()
execute_process(COMMAND pdfinfo -f 1 -l 999 ${pdf} OUTPUT_VARIABLE info RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdfinfo cannot read the printed document")
endif()
string(REGEX MATCH "Pages: +([0-9]+)" ok "${info}")
set(pages ${CMAKE_MATCH_1})
string(REGEX MATCHALL "size: +[0-9.]+ x [0-9.]+" sizes "${info}")
foreach(size IN LISTS sizes)
  string(REGEX MATCH "([0-9]+)[0-9.]* x ([0-9]+)" ok "${size}")
  if(NOT CMAKE_MATCH_1 GREATER CMAKE_MATCH_2)
    message(FATAL_ERROR "a printed page is not landscape: ${size}")
  endif()
  # A3 is 1190.55 x 841.89 points
  if(CMAKE_MATCH_1 LESS 1190 OR CMAKE_MATCH_1 GREATER 1191 OR CMAKE_MATCH_2 LESS 841 OR CMAKE_MATCH_2 GREATER 842)
    message(FATAL_ERROR "a printed page is not the A3 chosen in the dialog: ${size}")
  endif()
endforeach()
execute_process(COMMAND pdftotext -f ${pages} -l ${pages} -layout ${pdf} - OUTPUT_VARIABLE last)
string(STRIP "${last}" last)
if(last STREQUAL "")
  message(FATAL_ERROR "the last of the ${pages} printed pages is blank")
endif()
execute_process(COMMAND pdftotext -layout ${pdf} - OUTPUT_VARIABLE text)
string(REGEX MATCHALL "${total}[ \n]*[0-9]+" printed "${text}")
list(LENGTH printed count)
if(count LESS 2)
  message(FATAL_ERROR "the printed curve lines show ${count} running totals, not 2:\n${text}")
endif()
