# The bellows calculator and the bellows-script command through the French
# program's menus. First a centre length equal to its extra length: the run
# ends on a box that names both values, in French. Then a bellows whose corner
# lines are longer than its centre lengths (rear frame much wider than the
# front one): the developed model and its rib-link file are written, and
# the bellows-script command reads them; the ribs laid on the corner and
# border lines miss the inter-rib width, so the counts box tells them
# without the note on sound counts, and neither script holds a statement of
# a rib segment left at zero.
#
#   cmake -DQUOREL=<program> -DWORK=<empty folder> -P longcorners.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(FOLDERS out)
file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")

set(pause "click Feuille3.Commande1")
# The developed model's writers: three precision notes and four pauses (the
# first page of the listing saved), the lines file, three pauses between
# the frames, the notice of the path.
string(CONCAT writer "box ok\nbox ok\nbox ok\n" "wait Feuille3\ntext Feuille1.Image1 ${WORK}/listing.txt\n"
  "${pause}\n${pause}\n${pause}\n${pause}\n"
  "dialog ${WORK}/out/k45dev.txt\n" "${pause}\n${pause}\n${pause}\n" "box ok\n")
# The bellows dialog with the twelve values, the steps and the options.
function(bellows_dialog var)
  set(lines "click Feuille2.belapp1\nwait bboxb\ntype bboxb.Text1 k45\n")
  set(i 0)
  foreach(size ${ARGN})
    if(size STREQUAL "|")
      break()
    endif()
    math(EXPR i "${i} + 1")
    string(APPEND lines "type bboxb.Text2(${i}) ${size}\n")
  endforeach()
  string(APPEND lines "type bboxb.Text3 10 20 20\ntype bboxb.Text4 12 18 25\n")
  set(boxes ${ARGN})
  list(FIND boxes "|" at)
  math(EXPR at "${at} + 1")
  list(SUBLIST boxes ${at} -1 boxes)
  foreach(box ${boxes})
    string(APPEND lines "click bboxb.Check1(${box})\n")
  endforeach()
  string(APPEND lines "click bboxb.commande1\n")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()
# the top/bottom centre length 20, equal to its extra length
bellows_dialog(zero 150 1.5 100 140 120 3 2 5 200 20 10 20 | 1)
# a rear frame of 165 behind a front one of 100, centre lengths of 175
bellows_dialog(long 150 1.5 100 165 165 3 2 5 175 175 10 20 | 1 4)

quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}${zero}text messagef ${WORK}/error.txt
box ok
wait Feuille2
${long}${writer}dialog ${WORK}/out/devpct.txt
${pause}
wait Feuille2
click Feuille2.tracbellows1
type Feuille3.Texte2 0
${pause}
${pause}
dialog ${WORK}/out/k45dev.txt
# the precision notes of the equations
box ok
box ok
box ok
type Feuille3.Texte2 o
${pause}
${pause}
dialog ${WORK}/out/devpct.txt
${pause}
dialog ${WORK}/out/bellows.qs
# no link layers
type Feuille3.Texte2 0
${pause}
text messagef ${WORK}/counts.txt
box ok
box ok
# no data set
type Feuille3.Texte2 n
${pause}
wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt ENV LC_ALL=C)

# The listing is French throughout.
file(READ ${WORK}/listing.txt listing)
if(NOT listing MATCHES " de la ligne : 1 . " OR NOT listing MATCHES " côté : "
   OR listing MATCHES " of line : | side : | top : ")
  message(FATAL_ERROR "the French listing holds English words:\n${listing}")
endif()

file(READ ${WORK}/error.txt refused)
string(REGEX REPLACE "[ \r\n]+" " " refused "${refused}")
string(FIND "${refused}"
  "\"longueur milieu section top/bottom\" (20) et \"supplément de longueur section top/botton\" (20) doivent différer"
  at)
if(at EQUAL -1)
  message(FATAL_ERROR "the box of equal lengths does not name them: ${refused}")
endif()

# Read whole: the counts are separated by semicolons.
file(READ ${WORK}/counts.txt counts)
string(STRIP "${counts}" counts)
if(NOT counts MATCHES "^nb opnrb, anorb, clsrb : [1-9][0-9]* . 0 . 0$")
  message(FATAL_ERROR "the counts of failed rib tests come with a note or other counts:\n${counts}")
endif()
file(READ ${WORK}/out/bellows.qs doc)
file(READ ${WORK}/out/bellows_v3.qs simple)
if(NOT doc MATCHES "function diagonals\\(\\) {")
  message(FATAL_ERROR "the script has no diagonals layer")
endif()
if(doc MATCHES "pt[ij][ab][0-9]+= new Vector\\(0,0\\);" OR simple MATCHES "addLine\\(0,0,0,0\\);")
  message(FATAL_ERROR "a rib segment left at zero has its statement")
endif()
