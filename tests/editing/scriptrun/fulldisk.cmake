# A save on a full disk, through the main window's menus: a copy of the
# demonstration set opened, then Add, one point appended to curve 1, while
# the disk holds no more than half the set (tests/common/fulldisk.cpp, under
# the set's name and the new file written beside it). The program shows
# the disk-full error and its question "Attempt to resume ?"; ANSWER no
# abandons the addition, yes goes on with the next step. Either way the set
# is byte for byte the copy, nothing is left beside it, and the members go
# when the program quits. The box names the set and the bytes the whole
# new file needed. LANG F runs it with the French menus.
#
#   cmake -DQUOREL=<program> -DFULLDISK=<libquorel_fulldisk.so> -DDEMO=<demo .xy>
#         -DWORK=<empty folder> -DLANG=A|F -DANSWER=no|yes -P fulldisk.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})
file(SIZE ${data} size)
math(EXPR half "${size} / 2")

quorel_menus(${LANG})
quorel_inuse_lines(start ${add} EXPLANATION)
# choice 1, curve 1, the point (0.5, 2)
quorel_answers(point 1 1 0.5 2)

quorel_open_lines(opening ${data} LANG ${LANG})
file(WRITE ${WORK}/script.txt
"${opening}${start}# the point's save meets the full disk
${point}text messagef ${WORK}/full.txt
box ${ANSWER}
idle
click Feuille2.${quit}
")
set(full QUOREL_FULLDISK_UNDER=${data} QUOREL_FULLDISK_BYTES=${half})
fulldisk_env(${FULLDISK} full)
quorel_run(${WORK}/script.txt ENV ${full})

# The box names the set, once, and what the whole new file needed: about
# the set's length, not the block of the copy that found the disk full.
if(LANG STREQUAL "F")
  set(needed "l'écriture demandait")
else()
  set(needed "the write needed")
endif()
expect_texts("the disk-full box" ${WORK}/full.txt "${data} ; ${needed} ")
file(READ ${WORK}/full.txt said)
string(REGEX MATCHALL "${data}" named "${said}")
list(LENGTH named times)
string(REGEX MATCH "${needed} ([0-9]+)" found "${said}")
if(NOT times EQUAL 1 OR CMAKE_MATCH_1 LESS size)
  message(FATAL_ERROR "the disk-full box should name the set once and need at least its ${size} bytes: ${said}")
endif()

file(READ ${DEMO} before HEX)
file(READ ${data} after HEX)
if(NOT before STREQUAL after)
  message(FATAL_ERROR "the set is not the copy after the save on a full disk")
endif()
file(GLOB beside ${data}.*)
if(beside)
  message(FATAL_ERROR "left beside the set: ${beside}")
endif()
expect_no_members(sine_cosine)
