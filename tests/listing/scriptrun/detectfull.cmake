# The consistency check on a full disk, through the menus: a set whose
# abscissae fall back in its curve, so that the check marks points, checked
# while the disk holds no more than the set's own state tags (the full disk
# of tests/common/fulldisk.cpp, under the set's name and the copy written
# beside it). The check's box must say that the disk is full, name the data
# file and tell how much the write needed, in the user's language; the set
# stays as it was and nothing is left beside it. LANG F runs it with the
# French menus.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DFULLDISK=<libquorel_fulldisk.so>
#         -DWORK=<empty folder> -DLANG=A|F -P detectfull.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
set(data ${WORK}/fallback.xy)
quorel_mkxy("title fallback\ncurve one\n1 10\n2 20\n3 30\n2.5 25\n4 40\n5 50\n" ${data})
file(READ ${data} before HEX)

quorel_menus(${LANG})
set(detect mnudetect1)
if("${LANG}" STREQUAL "F")
  set(detect mnudetect)
endif()
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}${language}click Feuille2.${detect}
click Feuille1.commande1
dialog ${data}
box no
click Feuille1.commande1
click Feuille1.commande1
click Feuille1.commande1
# the marks of the abscissae meet the full disk
text messagef ${WORK}/box.txt
box ok
# the page of the abscissae, the zones of the names and the comments (the
# set has no tunings), the end prompt
click Feuille1.commande1
click Feuille3.Commande1
idle
click Feuille1.commande1
click Feuille3.Commande1
idle
click Feuille1.commande1
click Feuille3.Commande1
click Feuille2.${quit}
")
set(full QUOREL_FULLDISK_UNDER=${data} QUOREL_FULLDISK_BYTES=100)
fulldisk_env(${FULLDISK} full)
quorel_run(${WORK}/script.txt ENV ${full} ASWRITTEN)

if("${LANG}" STREQUAL "F")
  set(told "Disque plein. Fichier : ${data} ; l'écriture demandait")
  set(bytes "octets.")
else()
  set(told "Disk full. File : ${data} ; the write needed")
  set(bytes "bytes.")
endif()
# The box's lines as shown, compared without the blanks where they wrap.
if(NOT EXISTS ${WORK}/box.txt)
  message(FATAL_ERROR "no box was shown: ${failed}")
endif()
file(READ ${WORK}/box.txt said)
string(REGEX REPLACE "[ \n]" "" joined "${said}")
string(REGEX REPLACE "[ \n]" "" told "${told}")
string(FIND "${joined}" "${told}" at)
string(FIND "${joined}" "${bytes}" end)
if(at EQUAL -1 OR end LESS at)
  message(FATAL_ERROR "the full disk's box does not say \"${told}\" and the bytes:\n${said}")
endif()
if(said MATCHES "Write access|accessible en écriture")
  message(FATAL_ERROR "the box speaks of a refused write access:\n${said}")
endif()
file(READ ${data} after HEX)
# The state tag (the first five bytes) may say the set was in use.
string(SUBSTRING "${before}" 10 -1 before)
string(SUBSTRING "${after}" 10 -1 after)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the set changed on the full disk")
endif()
file(GLOB beside ${data}.quorel-*)
if(beside)
  message(FATAL_ERROR "left beside the set: ${beside}")
endif()
expect_no_members(fallback)
