# A save on a full disk, through the main window's menus: a copy of the
# demonstration set opened, then Add, one point appended to curve 1, while
# the disk holds no more than half the set (tests/common/fulldisk.cpp, under
# the set's name and the new file written beside it). The program shows
# the disk-full error and its question "Attempt to resume ?"; ANSWER no
# abandons the addition, yes goes on with the next step. Either way the set
# is byte for byte the copy, nothing is left beside it, and the members go
# when the program quits. The box names the set and the bytes the whole
# new file needed. LANG F runs it with the French menus. LONGNAME ON
# names the copy as long as a file name may be (254 bytes), which leaves
# the new file no room for a name of the set's own: it is written under
# the folder's short working name, where the disk fills, and the box must
# still name the set.
#
#   cmake -DQUOREL=<program> -DFULLDISK=<libquorel_fulldisk.so> -DDEMO=<demo .xy>
#         -DWORK=<empty folder> -DLANG=A|F -DANSWER=no|yes [-DLONGNAME=ON] -P fulldisk.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
if(LONGNAME)
  quorel_work()
  string(REPEAT "é" 4 accents)
  string(REPEAT "a" 243 letters)
  set(name "${accents}${letters}.xy")
  set(data "${WORK}/${name}")
  configure_file(${DEMO} ${data} COPYONLY)
  set(under ${WORK}/.quorel-)
else()
  quorel_work(COPY ${DEMO})
  set(under ${data})
endif()
get_filename_component(title ${name} NAME_WE)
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
set(full QUOREL_FULLDISK_UNDER=${under} QUOREL_FULLDISK_BYTES=${half})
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
# The name is compared as plain text: it may hold what a pattern takes.
string(REPLACE "${data}" "<the set>" named "${said}")
string(REGEX MATCHALL "<the set>" named "${named}")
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
expect_no_working(${WORK})
expect_no_members(${title})
