# One picture of the gallery: a plot type on a shape of data, plotted
# through the program's menus in English (LANG=A) or French (LANG=F) with
# the print option on, so that the same plot is on the screen and on paper
# (the PDF printer). Both pictures are kept in ${WORK} (screen.png,
# paper.png) and checked as a person looks at them (gallery_check): the
# frame, both axes, the graduation labels at their ticks on the labels'
# scale, the title line and the information line.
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
${after}click Feuille2.${quit}
")
set(screen_env)
if(SCREEN)
  string(REGEX MATCH "^([0-9]+)x([0-9]+)$" size "${SCREEN}")
  if(NOT size)
    message(FATAL_ERROR "SCREEN is <width>x<height>, not ${SCREEN}")
  endif()
  file(WRITE ${WORK}/screen.json "{\"screens\":[{\"name\":\"screen0\",\"x\":0,\"y\":0,\"width\":${CMAKE_MATCH_1},\"height\":${CMAKE_MATCH_2},\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}")
  set(screen_env QT_QPA_PLATFORM=offscreen:configfile=${WORK}/screen.json)
endif()
quorel_print_run(${WORK}/script.txt ${printdir} ${WORK}/paper.pdf TIMEOUT 120 ASWRITTEN ENV ${screen_env})

# The screen.
execute_process(COMMAND ${CHECK} ${WORK}/screen.png ${WORK}/screen.txt ${screenchecks}
  RESULT_VARIABLE checked OUTPUT_VARIABLE found ERROR_VARIABLE why)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the screen's picture of ${CASE}: ${why}")
endif()
message(STATUS "screen: ${found}")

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
