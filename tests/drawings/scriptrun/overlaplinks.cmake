# The bellows-script command on an overlap lines file (the overlap model of
# the k45 bellows, which has no ribs) with the compact model's rib-link file
# of 24 links, through the program's menu, the links layered by their
# attributes: the links are laid on border lines that are never computed for
# the 44 lines of this model, so each link line holds four zeros. Neither
# script draws a line at the origin for them, and the data set made from the
# lines holds the 44 lines and their 10 edges, and no link curve. A box after
# the counts says so: 24 link lines found, 0 drawn, 24 left out. In English
# (LANG A, the default) or in French (LANG F).
#
#   cmake -DQUOREL=<program> -DGOLDEN=<golden folder> [-DLANG=<A|F>] -DWORK=<empty folder> -P overlaplinks.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(FOLDERS out)
if(LANG STREQUAL "F")
  file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")
  set(menu tracbellows)
  set(quit mnuquit)
  set(yes o)
  set(dropped "24 lignes de liaison trouvées : 0 tracées, 24 écartées")
else()
  set(menu tracbellows1)
  set(quit mnuquit1)
  set(yes y)
  set(dropped "24 link lines found : 0 drawn, 24 left out")
endif()
quorel_graphparams_lines(params "Overlap")
configure_file(${GOLDEN}/overlap_k45.txt ${WORK}/out/overlap.txt COPYONLY)
configure_file(${GOLDEN}/pct_compact_k45.txt ${WORK}/out/links.txt COPYONLY)
# the notes of the equations: four vertical lines (message 1188) and the
# precision limits
string(REPEAT "box ok\n" 11 notes)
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
${notes}# no width question: the diagonal gives it; the rib links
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

expect_texts("the box of the links left out" ${WORK}/dropped.txt "${dropped}")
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
math(EXPR ncurves "0x${high}${low}")
if(NOT ncurves EQUAL 54)
  message(FATAL_ERROR "the data set holds ${ncurves} curves, not the 44 lines and their 10 edges")
endif()
