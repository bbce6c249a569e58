# The line-script command on three lines and a rib-link file of 524 links,
# in English and in French: the data set would hold 527 curves, one more
# than a data set can hold. The program says so with the count and the limit
# before it asks for the file, and writes no data set.
#
#   cmake -DQUOREL=<program> -DLINES=<lines file> -DWORK=<empty folder>
#         -P manylinks.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
get_filename_component(linesname ${LINES} NAME)
set(ok "click Feuille3.Commande1")

function(links_file path count)
  set(text "**\n* five hundred and twenty-four links\n*\n*\n*\n*\n*\n**\nInter-rib=1\nModel=develop\nType=pct\nShape=cut-off\n**\n")
  foreach(k RANGE 1 ${count})
    math(EXPR line "${k} % 2 + 1")
    math(EXPR other "${line} + 1")
    string(APPEND text "0.5:${line}:${other}\n")
  endforeach()
  file(WRITE ${path} "${text}")
endfunction()

foreach(lang E F)
  quorel_work(FOLDERS drawings out)
  file(COPY ${LINES} DESTINATION ${WORK}/drawings)
  links_file(${WORK}/drawings/many.pct 524)
  quorel_menus(${lang})
  # The item of the line-script command in the menus of the language.
  if(lang STREQUAL "F")
    set(menu genercase)
  else()
    set(menu genercase1)
  endif()
  quorel_start_lines(starting)
  file(WRITE ${WORK}/script.txt
"${starting}${language}click Feuille2.${menu}
# the number of lines: the file's header gives it
type Feuille3.Texte2 0
${ok}
# the source: an empty answer chooses a file
${ok}
dialog ${WORK}/drawings/${linesname}
# no border; links, from the rib-link file
${ok}
type Feuille3.Texte2 ${yes}
${ok}
${ok}
dialog ${WORK}/drawings/many.pct
# the output script
${ok}
dialog ${WORK}/out/many.qs
# no layers of links
${ok}
# message 1193: the script's path
box ok
# the data set, its curves named by their equations: too many curves
type Feuille3.Texte2 ${yes}
${ok}
${ok}
text messagef ${WORK}/told.txt
box ok
wait Feuille2
click Feuille2.${quit}
")
  quorel_run(${WORK}/script.txt ASWRITTEN)
  if(lang STREQUAL "F")
    set(told "aurait 527 courbes, plus que les 526")
  else()
    set(told "would hold 527 curves, more than the 526")
  endif()
  expect_texts("the box of too many curves (${lang})" ${WORK}/told.txt "${told}")
  file(GLOB sets ${WORK}/out/*.xy ${WORK}/out/many*)
  list(FILTER sets EXCLUDE REGEX "\\.qs$")
  if(sets)
    message(FATAL_ERROR "a data set was written (${lang}): ${sets}")
  endif()
  if(NOT EXISTS ${WORK}/out/many.qs)
    message(FATAL_ERROR "the script was not written (${lang})")
  endif()
endforeach()
