# The catalogue of data files through the main window's menus, in English
# (LANG=A) or French (LANG=F), on a folder of a set whose title has accents
# and characters that Windows-1252 holds and Latin-1 does not (€, —, œ).
# The page shows the title as the set's readers see it, and
# "paramfiles.txt", written like every text file of the program in
# Windows-1252, holds the title with the very bytes the set stores it in,
# and nothing that reads as UTF-8.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DWORK=<empty folder> -DLANG=A|F -P paramaccents.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../editing/scriptrun/bytes.cmake)
quorel_work(FOLDERS sets)
quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(item mnuparamfile)
else()
  set(item mnuparamfile1)
endif()
set(title "Températures à 5 € — œuvre d'été")
quorel_mkxy("title ${title}\ncurve été\n1 1\n2 4\n" ${WORK}/sets/accents.xy)

quorel_start_lines(starting)
string(CONCAT catalogue
  "click Feuille2.${item}\n"
  "box ok\n"
  "dialog ${WORK}/sets/accents.xy\n"
  "wait Feuille3\n"
  "text Feuille1.Image1 ${WORK}/page.txt\n"
  "click Feuille3.Commande1\n")
file(WRITE ${WORK}/script.txt "${starting}${language}${catalogue}click Feuille2.${quit}\n")
quorel_run(${WORK}/script.txt)

printed_lines(${WORK}/page.txt page)
list(FILTER page INCLUDE REGEX "^----- ")
if(NOT page MATCHES "^----- accents\\.xy +${title} +1$")
  message(FATAL_ERROR "the page's entry reads: ${page}")
endif()

# The 50 title bytes of the set's general record (from byte 28), between
# the padded name's tab and the count's.
file(READ ${WORK}/sets/accents.xy set HEX)
bytes_at("${set}" 27 50 stored)
foreach(byte e9 e0 80 97 9c)
  string(REGEX MATCH "^(..)*${byte}" held "${stored}")
  if(NOT held)
    message(FATAL_ERROR "the set's title lacks the Windows-1252 byte ${byte}: ${stored}")
  endif()
endforeach()
file(READ ${WORK}/sets/paramfiles.txt text HEX)
string(HEX "----- accents.xy          \t" head)
if(NOT text MATCHES "${head}${stored}0931")
  message(FATAL_ERROR "paramfiles.txt does not hold the set's title bytes ${stored}:\n${text}")
endif()
# "é" in UTF-8 (c3 a9) or any other two-byte sequence of the title.
string(REGEX MATCH "^(..)*(c3|c5|e2)" utf8 "${text}")
if(utf8)
  message(FATAL_ERROR "paramfiles.txt holds UTF-8: ${text}")
endif()
