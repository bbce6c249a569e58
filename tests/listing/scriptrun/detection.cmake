# The consistency check run end to end: the menu item, a copy of the
# histogram data set, every page and question answered, the pages' texts
# saved with one picture, the end prompt, then the program quits. The pages
# hold the lines of every check, and the file is the copy's apart from its
# state tag.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DWORK=<empty folder> -P detection.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/drives ${WORK}/config ${WORK}/home)
get_filename_component(name ${DEMO} NAME)
set(data ${WORK}/${name})
configure_file(${DEMO} ${data} COPYONLY)

file(WRITE ${WORK}/script.txt
"# the first-use notice of the main window
box ok
wait Feuille2
click Feuille2.mnudetect1
# the introduction, the data set, no backup
text Feuille1.Image1 ${WORK}/page0.txt
click Feuille1.commande1
dialog ${data}
box no
# the counts of curves, of points, the numbers of the point records
text Feuille1.Image1 ${WORK}/page1.txt
click Feuille1.commande1
text Feuille1.Image1 ${WORK}/page2.txt
click Feuille1.commande1
text Feuille1.Image1 ${WORK}/page3.txt
click Feuille1.commande1
# the abscissae (the set has no weights: no page of theirs)
text Feuille1.Image1 ${WORK}/page4.txt
click Feuille1.commande1
# the zones of the names, the comments and the tunings, each confirmed by
# an empty answer (the zone's window goes before its page)
click Feuille3.Commande1
sleep 50
text Feuille1.Image1 ${WORK}/page6.txt
click Feuille1.commande1
click Feuille3.Commande1
sleep 50
text Feuille1.Image1 ${WORK}/page7.txt
click Feuille1.commande1
click Feuille3.Commande1
sleep 50
text Feuille1.Image1 ${WORK}/page8.txt
snap Feuille1.Image1 ${WORK}/page8.png
click Feuille1.commande1
# the end prompt
click Feuille3.Commande1
click Feuille2.mnuquit1
")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
    QT_QPA_PLATFORM=offscreen QUOREL_SCRIPT=${WORK}/script.txt QUOREL_DRIVES=${WORK}/drives
    XDG_CONFIG_HOME=${WORK}/config HOME=${WORK}/home
    ${QUOREL}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "quorel ended with ${status}: ${out} ${err}")
endif()
string(FIND "${err}" "script line" failed)
if(NOT failed EQUAL -1)
  message(FATAL_ERROR "the script did not run as written: ${err}")
endif()

# Each page holds its check's lines.
function(expect_page n text)
  file(READ ${WORK}/page${n}.txt page)
  string(FIND "${page}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "page ${n} lacks '${text}': ${page}")
  endif()
endfunction()
expect_page(0 "You are in the detection module")
expect_page(1 "1) This procedure checks the coherence between the number of curves")
expect_page(2 "coherence between number of records in file 1 and files 2 and 3")
expect_page(3 "3) this procedure checks coherence of indicators")
expect_page(3 "nothing")
expect_page(4 "4) This procedure checks that values on 'ox' axis are in increasing order")
expect_page(6 "6) This procedure checks the content of the area of the non numerical variable in the data file")
expect_page(7 "7) This procedure checks the content of the comments area in the data file")
expect_page(7 "content checked by user")
expect_page(8 "8) This procedure checks the content of the tuningss area in the data file")
if(NOT EXISTS ${WORK}/page8.png)
  message(FATAL_ERROR "the page's picture was not saved")
endif()

# The file as the copy, past its 5-character state tag.
file(READ ${DEMO} before HEX)
file(READ ${data} after HEX)
string(SUBSTRING "${before}" 10 -1 before)
string(SUBSTRING "${after}" 10 -1 after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the data file changed beyond its state tag")
endif()
