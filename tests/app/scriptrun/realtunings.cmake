# The consistency check on a real X display with a window manager (see
# realscreen.cmake), as far as its last question: the confirmation of the
# tuning lines, which the check's page shows while the question window
# asks. The question must show whole (its pane does not scroll) and stand
# below the lines it asks to confirm, where they can be read.
#
#   cmake -DQUOREL=<program> -DXSERVER=<folder of the X server, its display
#         number in display> -DDEMO=<demo .xy> -DLANG=<E|F> -DWORK=<empty folder> -P realtunings.cmake
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})
file(STRINGS ${XSERVER}/display display LIMIT_COUNT 1)
quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(detect mnudetect)
else()
  set(detect mnudetect1)
endif()

# The introduction, the data set, no backup; the pages of the counts and
# the abscissae; the zones of the names and the comments confirmed; then
# the tuning lines and their question, confirmed, the last page and the
# end prompt.
quorel_start_lines(lines)
string(APPEND lines "${language}click Feuille2.${detect}
click Feuille1.commande1
dialog ${data}
box no
click Feuille1.commande1
click Feuille1.commande1
click Feuille1.commande1
click Feuille1.commande1
click Feuille3.Commande1
idle
click Feuille1.commande1
click Feuille3.Commande1
idle
click Feuille1.commande1
wait Feuille3
sleep 1500
geometry Feuille3 ${WORK}/question.txt
geometry Feuille1 ${WORK}/page.txt
textat Feuille1.Image1 ${WORK}/lines.txt
click Feuille3.Commande1
idle
click Feuille1.commande1
# the end prompt
click Feuille3.Commande1
wait Feuille2
click Feuille2.${quit}
")
file(WRITE ${WORK}/script.txt "${lines}")
quorel_run(${WORK}/script.txt TIMEOUT 120 ENV QT_QPA_PLATFORM=xcb DISPLAY=:${display})

# The numbers of the first line of <file> that starts with <start>.
function(numbers_of file start out)
  file(STRINGS ${file} found REGEX "^${start} " ENCODING UTF-8)
  if(NOT found)
    message(FATAL_ERROR "${file} has no line '${start}'")
  endif()
  list(GET found 0 line)
  string(REPLACE " " ";" parts "${line}")
  set(${out} "${parts}" PARENT_SCOPE)
endfunction()

numbers_of(${WORK}/question.txt "control RichText1p" pane)
if(pane MATCHES "scrolls")
  message(FATAL_ERROR "the tunings' question does not show whole: ${pane}")
endif()

# The screen y of the bottom of the page's last line: its place in the
# picture's scale, turned into the picture's pixels, under the picture's top.
numbers_of(${WORK}/lines.txt "# scale" scale)
list(GET scale 3 scaletop)
list(GET scale 5 scaleheight)
list(GET scale 8 pixelheight)
file(STRINGS ${WORK}/lines.txt placed REGEX "^[-0-9.]+ [-0-9.]+ S/P" ENCODING UTF-8)
if(NOT placed)
  message(FATAL_ERROR "the page shows no line of the tunings' legend")
endif()
string(REGEX MATCH "^[-0-9.]+ ([0-9]+)" found "${placed}")
set(lasty ${CMAKE_MATCH_1})
numbers_of(${WORK}/page.txt "control Image1" picture)
list(GET picture 3 picturetop)
math(EXPR lastbottom "${picturetop} + (${lasty} - ${scaletop} + ${scaleheight} / 48) * ${pixelheight} / ${scaleheight}")

numbers_of(${WORK}/question.txt frame frame)
list(GET frame 2 questiontop)
if(questiontop LESS_EQUAL lastbottom)
  message(FATAL_ERROR "the question window (top ${questiontop}) covers the tuning lines (down to ${lastbottom})")
endif()
