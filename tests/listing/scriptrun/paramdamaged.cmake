# The catalogue of data files through the main window's menus, in English
# (LANG=A) or French (LANG=F), on a folder of a demonstration set and of
# files that only carry the extension: 60 bytes of a set, an empty file,
# random bytes, and a set whose title bytes are NUL. The damaged and empty
# files are listed by name as no data set, on the page and in
# "paramfiles.txt"; the sound sets with their curves; no NUL reaches either.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo folder> -DWORK=<empty folder> -DLANG=A|F -P paramdamaged.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(FOLDERS sets)
quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(item mnuparamfile)
  set(noset "n'est pas un fichier de donn")
else()
  set(item mnuparamfile1)
  set(noset "is not a data set")
endif()
set(sets ${WORK}/sets)
configure_file(${DEMO}/growth.xy ${sets}/growth.xy COPYONLY)
file(READ ${DEMO}/growth.xy bytes HEX)
# 60 bytes of the set
string(SUBSTRING "${bytes}" 0 120 short)
# the set with its 50 title bytes (from byte 28) NUL
string(SUBSTRING "${bytes}" 0 54 head)
string(SUBSTRING "${bytes}" 154 -1 tail)
string(REPEAT "00" 50 nul)
# random bytes: 300 bytes whose curve count reads -17616
string(REPEAT "5a" 5 noise)
string(APPEND noise "30bb")
string(REPEAT "5a" 293 rest)
foreach(pair "short:${short}" "nultitle:${head}${nul}${tail}" "noise:${noise}${rest}")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 file)
  list(GET pair 1 hex)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  execute_process(COMMAND printf "${escaped}" OUTPUT_FILE ${sets}/${file}.xy)
endforeach()
file(WRITE ${sets}/empty.xy "")

quorel_start_lines(starting)
string(CONCAT catalogue
  "click Feuille2.${item}\n"
  "box ok\n"
  "dialog ${sets}/growth.xy\n"
  "wait Feuille3\n"
  "text Feuille1.Image1 ${WORK}/page.txt\n"
  "click Feuille3.Commande1\n")
file(WRITE ${WORK}/script.txt "${starting}${language}${catalogue}click Feuille2.${quit}\n")
quorel_run(${WORK}/script.txt)

foreach(report ${WORK}/page.txt ${sets}/paramfiles.txt)
  file(READ ${report} content HEX)
  string(REGEX MATCH "^(..)*00" nulled "${content}")
  if(nulled)
    message(FATAL_ERROR "${report} holds a NUL character")
  endif()
  file(STRINGS ${report} lines ENCODING UTF-8 REGEX "^----- ")
  list(LENGTH lines count)
  if(NOT count EQUAL 5)
    message(FATAL_ERROR "${report} lists ${count} files, not 5: ${lines}")
  endif()
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^----- ([a-z]+)\\.xy" ok "${line}")
    set(file ${CMAKE_MATCH_1})
    string(FIND "${line}" "${noset}" at)
    if(file MATCHES "^(short|empty|noise)$")
      if(at EQUAL -1)
        message(FATAL_ERROR "${report}: the damaged file ${file}.xy is listed as a data set: ${line}")
      endif()
    elseif(NOT at EQUAL -1 OR NOT line MATCHES "[ \t]2\r?$")
      message(FATAL_ERROR "${report}: the set ${file}.xy is not listed with its 2 curves: ${line}")
    endif()
  endforeach()
endforeach()
