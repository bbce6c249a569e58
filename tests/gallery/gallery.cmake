# One picture of the gallery: a plot type on a shape of data, plotted
# through the program's menus in English (LANG=A) or French (LANG=F) with
# the print option on, so that the same plot is on the screen and on paper
# (the PDF printer), then shown in the print preview portrait and landscape
# (or in the order of previews the case gives).
# The pictures are kept in ${WORK} (screen.png, portrait.png, landscape.png,
# paper.png) and checked as a person looks at them (gallery_check): the
# frame, both axes, the graduation labels at their ticks on the labels'
# scale, the title line and the information line, and on each picture every
# text readable.
#
#   cmake -DQUOREL=<program> -DCHECK=<gallery_check> -DMKXY=<quorel_mkxy>
#         -DDEMO=<demo folder> -DCASE=<case> -DLANG=<A or F>
#         -DWORK=<empty folder> [-DSCREEN=<width>x<height>] -P gallery.cmake
#
# Without SCREEN the offscreen platform's own square screen is used.
include(${CMAKE_CURRENT_LIST_DIR}/../common/scriptrun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/cases.cmake)

gallery_case(${CASE})
if(source STREQUAL "")
  quorel_work()
elseif(source MATCHES "\\.txt$")
  quorel_work()
  get_filename_component(title ${source} NAME_WE)
  set(data ${WORK}/${title}.xy)
  execute_process(COMMAND ${MKXY} ${source} ${data} RESULT_VARIABLE made ERROR_VARIABLE why)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "the data set of ${CASE} cannot be made: ${why}")
  endif()
else()
  quorel_work(COPY ${source})
endif()

quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(suitcomp mnusuitcomp1)
  set(fracoptions mnufractal)
else()
  set(suitcomp mnusuitcomp2)
  set(fracoptions mnufractal1)
endif()
# Unless the case starts otherwise: the set opened from the menu, the plot
# command, its presentation clicked away and the file read again.
if(start STREQUAL "")
  set(start "click Feuille2.${open}
dialog ${data}
${opened}click Feuille2.${plot}
wait Feuille1
click Feuille1.Image1
# the file option: read a file, the one already open
type Feuille3.Texte2 ${read}
click Feuille3.Commande1
box yes
")
endif()
string(REPLACE "%PLOT%" "${plot}" start "${start}")
string(REPLACE "%SUITCOMP%" "${suitcomp}" start "${start}")
string(REPLACE "%FRACOPTIONS%" "${fracoptions}" start "${start}")

# The print preview of the menu in both orientations, once the plot is over:
# each viewer's picture with the record of what was painted on it.
if(LANG STREQUAL "F")
  set(preview mnuaperçu)
else()
  set(preview mnuaperçu1)
endif()
# A case may show more previews, in the order it gives: the first of each
# orientation is kept as <orientation>.png, a later one as <orientation>N.png.
set(previews "")
set(previewpictures "")
foreach(orientation ${previeworder})
  set(picture ${orientation})
  set(n 1)
  list(FIND previewpictures ${picture} taken)
  while(NOT taken EQUAL -1)
    math(EXPR n "${n} + 1")
    set(picture ${orientation}${n})
    list(FIND previewpictures ${picture} taken)
  endwhile()
  list(APPEND previewpictures ${picture})
  string(APPEND previews "wait Feuille2
click Feuille2.${preview}
dialog orientation=${orientation}
wait Feuille5
snap Feuille5.Image1 ${WORK}/${picture}.png
textat Feuille5.Image1 ${WORK}/${picture}.txt
painted Feuille5.Image1 ${WORK}/${picture}.painted
click Feuille5.commande1
")
endforeach()
string(APPEND previews "wait Feuille2\n")

quorel_printdir(printdir)
string(REPLACE "%PRINTFILE%" "${printdir}/plot.prn" options "${options}")
string(REPLACE "%WORK%" "${WORK}" after "${after}")
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}${language}${start}${offers}${options}idle 60000
wait ${window}
idle
# the cursor inside the plot: its read-out shows in the read-out box
mouse ${window}.Image1 move 5250 5700
snap ${window}.Image1 ${WORK}/screen.png
textat ${window}.Image1 ${WORK}/screen.txt
painted ${window}.Image1 ${WORK}/screen.painted
${after}${previews}click Feuille2.${quit}
")
set(screen_env)
if(SCREEN)
  quorel_screen_env(screen_env ${SCREEN})
endif()
quorel_print_run(${WORK}/script.txt ${printdir} ${WORK}/paper.pdf TIMEOUT 170 ASWRITTEN ENV ${screen_env})

# The screen.
execute_process(COMMAND ${CHECK} ${WORK}/screen.png ${WORK}/screen.txt ${screenchecks} painted=${WORK}/screen.painted
  RESULT_VARIABLE checked OUTPUT_VARIABLE found ERROR_VARIABLE why)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the screen's picture of ${CASE}: ${why}")
endif()
message(STATUS "screen: ${found}")

# Every preview starts on a clean page: each paints the texts of one page,
# as many as the first preview of its orientation did, whatever was shown
# before it.
foreach(picture ${previewpictures})
  string(REGEX REPLACE "[0-9]+$" "" orientation ${picture})
  file(STRINGS ${WORK}/${picture}.painted painted REGEX "^text " ENCODING UTF-8)
  list(LENGTH painted count)
  if(NOT DEFINED pagetexts_${orientation})
    set(pagetexts_${orientation} ${count})
  elseif(NOT count EQUAL pagetexts_${orientation})
    message(FATAL_ERROR "the ${picture} preview of ${CASE} paints ${count} texts, "
      "the first ${orientation} preview ${pagetexts_${orientation}}")
  endif()
endforeach()

# The previews, each with its texts readable.
foreach(picture ${previewpictures})
  set(checks ${previewchecks})
  execute_process(COMMAND ${CHECK} ${WORK}/${picture}.png ${WORK}/${picture}.txt ${checks}
    painted=${WORK}/${picture}.painted
    RESULT_VARIABLE checked OUTPUT_VARIABLE found ERROR_VARIABLE why)
  if(NOT checked EQUAL 0)
    message(FATAL_ERROR "the ${picture} preview of ${CASE}: ${why}")
  endif()
  message(STATUS "${picture} preview: ${found}")
endforeach()

# The paper: the page rendered, its words with their boxes.
if(NOT EXISTS ${WORK}/paper.pdf)
  message(FATAL_ERROR "${CASE} printed nothing")
endif()
execute_process(COMMAND pdftoppm -r 100 -aa no -aaVector no -singlefile -png ${WORK}/paper.pdf ${WORK}/paper
  RESULT_VARIABLE rendered)
execute_process(COMMAND pdftotext -bbox ${WORK}/paper.pdf ${WORK}/paper.html RESULT_VARIABLE read)
if(NOT rendered EQUAL 0 OR NOT read EQUAL 0)
  message(FATAL_ERROR "pdftoppm or pdftotext cannot read the printed page")
endif()
execute_process(COMMAND ${CHECK} ${WORK}/paper.png ${WORK}/paper.html dpi=100 ${paperchecks}
  RESULT_VARIABLE checked OUTPUT_VARIABLE found ERROR_VARIABLE why)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the printed page of ${CASE}: ${why}")
endif()
message(STATUS "paper: ${found}")
