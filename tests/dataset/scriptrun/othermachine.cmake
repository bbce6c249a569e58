# A set marked in use by a run of another machine that shares the folder,
# opened through the program's menus in English (LANG=A) or in French
# (LANG=F). The marker names a process number that no process of this
# machine has (one that ended here), on a machine of another name: that run
# may still be working on the set's members there. The set is neither taken
# for one a killed run left nor refused as one a run of this machine holds:
# the user is asked whether to share it, and declines. The marker and the
# other run's member stay as they were, also once the program has quit.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DWORK=<empty folder>
#         -DLANG=A|F -P othermachine.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(said "est déjà ouvert par 1 utilisateur")
else()
  set(said "is already opened by 1 user")
endif()
quorel_work(COPY ${DEMO})
get_filename_component(title ${name} NAME_WE)

# The octal escapes of the <count> little-endian bytes of <value>, as
# printf reads them.
function(octal_bytes var value count)
  set(escapes "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    math(EXPR byte "(${value} >> (8 * ${i})) & 255")
    math(EXPR digits "(${byte} / 64) * 100 + ((${byte} / 8) % 8) * 10 + ${byte} % 8")
    string(APPEND escapes "\\${digits}")
  endforeach()
  set(${var} "${escapes}" PARENT_SCOPE)
endfunction()

# A process number of this machine that no process has now.
execute_process(COMMAND sh -c "echo $$" OUTPUT_VARIABLE ended OUTPUT_STRIP_TRAILING_WHITESPACE)
cmake_host_system_information(RESULT here QUERY HOSTNAME)
set(elsewhere "${here}-elsewhere")
string(LENGTH "${elsewhere}" hostlength)
# "*****", one user, one name: its number, a start, its machine.
octal_bytes(one 1 2)
octal_bytes(pid ${ended} 4)
octal_bytes(start 12345 8)
octal_bytes(length ${hostlength} 2)
execute_process(COMMAND sh -c "printf '*****${one}${one}${pid}${start}${length}%s' '${elsewhere}' > '${WORK}/${title}0'")
file(SIZE ${WORK}/${title}0 size)
math(EXPR expected "5 + 2 + 2 + 12 + 2 + ${hostlength}")
if(NOT size EQUAL expected)
  message(FATAL_ERROR "the marker written holds ${size} bytes, not ${expected}")
endif()
file(READ ${WORK}/${title}0 marker HEX)
file(WRITE ${WORK}/${title}3 "the other machine's general record")

quorel_open_lines(opening ${data} LANG ${LANG})
file(WRITE ${WORK}/script.txt
"${opening}text messagef ${WORK}/box.txt
box no
wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt ASWRITTEN)
expect_texts("the box" ${WORK}/box.txt "${said}")
file(READ ${WORK}/${title}0 after HEX)
if(NOT after STREQUAL marker)
  message(FATAL_ERROR "the other machine's marker was changed")
endif()
file(READ ${WORK}/${title}3 member)
if(NOT member STREQUAL "the other machine's general record")
  message(FATAL_ERROR "the other machine's member was changed: ${member}")
endif()
expect_no_working(${WORK})
