# The bellows-script command on a lines file whose border lines are never
# computed, with the compact model's rib-link file of 24 links, through the
# program's menu, the links layered by their attributes. The cut-off ribs lie
# on the border lines, so each link line holds four zeros. Neither script
# draws a line at the origin for them, the data set made from the lines holds
# no link curve, and a box after the counts says how many links were drawn
# and left out, and why. CASE:
#   overlap  the overlap model of the k45 bellows (44 lines, no ribs): the
#            data set holds the 44 lines and their 10 edges (the default);
#   nowidth  the compact model with the diagonal 0 and the width 0 asked: no
#            border at all, and no error box for the links laid on them; the
#            data set holds the 26 lines.
# In English (LANG A, the default) or in French (LANG F).
#
#   cmake -DQUOREL=<program> -DGOLDEN=<golden folder> [-DCASE=<overlap|nowidth>] [-DLANG=<A|F>]
#         -DWORK=<empty folder> -P overlaplinks.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(FOLDERS out)
if(NOT CASE)
  set(CASE overlap)
endif()
if(LANG STREQUAL "F")
  file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")
  set(menu tracbellows)
  set(quit mnuquit)
  set(yes o)
  set(dropped "24 lignes de liaison trouvées : 0 tracées, 24 écartées."
    "Écartées sur des lignes de bord que ce patron n'a pas (un soufflet n'a ses bords qu'avec une largeur au-dessus de 0, et seulement sur un patron de 13 ou 26 lignes) : 24.")
else()
  set(menu tracbellows1)
  set(quit mnuquit1)
  set(yes y)
  set(dropped "24 link lines found : 0 drawn, 24 left out."
    "Left out on border lines this pattern does not have (a bellows has its borders only with a width above 0, and only on a pattern of 13 or 26 lines) : 24.")
endif()
quorel_graphparams_lines(params "Overlap")
configure_file(${GOLDEN}/pct_compact_k45.txt ${WORK}/out/links.txt COPYONLY)
if(CASE STREQUAL "overlap")
  configure_file(${GOLDEN}/overlap_k45.txt ${WORK}/out/overlap.txt COPYONLY)
  # the notes of the equations: four vertical lines (message 1188) and the
  # precision limits; no width question: the diagonal gives it
  string(REPEAT "box ok\n" 11 notes)
  set(ncurves 54)
else()
  file(READ ${GOLDEN}/compact_k45.txt lines)
  string(REPLACE "Diagonal=2 ; cut-off" "Diagonal=0 ; cut-off" lines "${lines}")
  file(WRITE ${WORK}/out/overlap.txt "${lines}")
  # the width question (no border), then the notes of the precision limits
  string(REPEAT "box ok\n" 5 notes)
  string(PREPEND notes "click Feuille3.Commande1\n")
  set(ncurves 26)
endif()
set(ok "click Feuille3.Commande1")
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.${menu}
# the number of lines: the file's header gives it
type Feuille3.Texte2 0
${ok}
# the source: an empty answer chooses a file
${ok}
dialog ${WORK}/out/overlap.txt
${notes}# the rib links
type Feuille3.Texte2 ${yes}
${ok}
${ok}
dialog ${WORK}/out/links.txt
# the output script
${ok}
dialog ${WORK}/out/overlap.qs
# the link layers by attributes
type Feuille3.Texte2 2
${ok}
# the counts of the rib tests, the links drawn and left out, then message
# 1193
box ok
text messagef ${WORK}/dropped.txt
box ok
box ok
# the data set
type Feuille3.Texte2 ${yes}
${ok}
${ok}
dialog ${WORK}/out/overlap
${params}${ok}
wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt ENV LC_ALL=C)

expect_texts("the box of the links left out" ${WORK}/dropped.txt ${dropped})
foreach(script overlap.qs overlap_v3.qs)
  if(NOT EXISTS ${WORK}/out/${script})
    message(FATAL_ERROR "${script} was not written")
  endif()
endforeach()
expect_texts("the simple script" ${WORK}/out/overlap_v3.qs "addLayer('nomatch'" "addLayer('sommet'" "addLayer('creux'")
file(READ ${WORK}/out/overlap_v3.qs simple)
string(FIND "${simple}" "addLine(0,0,0,0);" atorigin)
if(NOT atorigin EQUAL -1)
  message(FATAL_ERROR "the simple script draws a line of length 0 at the origin")
endif()
file(READ ${WORK}/out/overlap.qs document)
string(REGEX MATCH "pta[0-9]+= new Vector\\(0,0\\);[\r\n]+ptb[0-9]+=new Vector\\(0,0\\);" zerolink "${document}")
if(zerolink)
  message(FATAL_ERROR "the document script draws a line of length 0 at the origin: ${zerolink}")
endif()
file(READ ${WORK}/out/overlap.xy set HEX)
string(SUBSTRING "${set}" 10 4 ncurveshex)
string(SUBSTRING "${ncurveshex}" 0 2 low)
string(SUBSTRING "${ncurveshex}" 2 2 high)
set(expected ${ncurves})
math(EXPR ncurves "0x${high}${low}")
if(NOT ncurves EQUAL expected)
  message(FATAL_ERROR "the data set holds ${ncurves} curves, not ${expected}")
endif()
