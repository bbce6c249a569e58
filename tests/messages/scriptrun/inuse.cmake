# The warning of a data set already in use, through the program's menu in
# English (LANG=A) or French (LANG=F): a copy of a demonstration set whose
# use marker (member 0) counts 257 users, as a run that stopped abnormally
# leaves it, opened and declined. The box shows the count in emphasis, never
# the marks 177 and 178 as characters.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DLANG=<A or F>
#         -DWORK=<empty folder> -P inuse.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})
string(REGEX REPLACE "\\.xy$" "" base "${data}")
# "*****" and the count 257 as a 16-bit integer (bytes 1 and 1).
string(ASCII 1 one)
file(WRITE ${base}0 "*****${one}${one}")
quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(expected "est déjà ouvert par 257 utilisateur")
else()
  set(expected "is already opened by 257 user")
endif()
quorel_open_lines(opening ${data} LANG ${LANG})
file(WRITE ${WORK}/script.txt
"${opening}text messagef ${WORK}/box.txt
box no
wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt ASWRITTEN)
expect_texts("the box" ${WORK}/box.txt "${expected}")
file(READ ${WORK}/box.txt shown)
foreach(mark "±" "²")
  string(FIND "${shown}" "${mark}" found)
  if(NOT found EQUAL -1)
    message(FATAL_ERROR "the box shows the mark ${mark} as a character:\n${shown}")
  endif()
endforeach()
