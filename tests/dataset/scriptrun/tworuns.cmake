# Two runs of the program on one set, in English (LANG=A) or in French
# (LANG=F), on a copy of the demonstration set. Run A opens the set, types
# a new title in the modification program and is stopped (SIGSTOP) at the
# update question, the title in its members only. Run B then opens the
# same set through its menus: it is told that another run has the set open
# and why it cannot open it too, and quits. A goes on (SIGCONT), writes its
# title and quits. A's title must be in the set, the set whole, and nothing
# of ours left beside it: no marker, no member, no working file. With
# -DLONG=ON the set's name is as long as a file's may be (254 bytes).
#
#   cmake -DQUOREL=<program> -DCHECKXY=<quorel_checkxy> -DDEMO=<demo .xy>
#         -DWORK=<empty folder> -DLANG=A|F [-DLONG=ON] -P tworuns.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pausedrun.cmake)
quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(said "est ouvert par une autre exécution du programme")
else()
  set(said "is open in another run of the program")
endif()
quorel_work(COPY ${DEMO})
if(LONG)
  string(REPEAT "é" 4 accents)
  string(REPEAT "a" 243 letters)
  set(name "${accents}${letters}.xy")
  file(RENAME ${data} "${WORK}/${name}")
  set(data "${WORK}/${name}")
endif()
get_filename_component(title ${name} NAME_WE)
set(newtitle "Written by the first run")

# Run A, stopped at the update question.
pausedrun_start("${newtitle}" "")

# Run B, while A is stopped with the set open.
quorel_open_lines(opening ${data} LANG ${LANG})
file(WRITE ${WORK}/b.txt
"${opening}text messagef ${WORK}/box.txt
box ok
wait Feuille2
click Feuille2.${quit}
")
pausedrun_beside(${WORK}/b.txt)
if(NOT failure STREQUAL "")
  message(FATAL_ERROR "${failure}")
endif()
expect_texts("run B's box" ${WORK}/box.txt "${said}")

pausedrun_end()
pausedrun_expect_kept("${newtitle}")
