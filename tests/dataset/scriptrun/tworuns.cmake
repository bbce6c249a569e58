# Two runs of the program on one set, in English (LANG=A) or in French
# (LANG=F), on a copy of the demonstration set. Run A opens the set, types
# a new title in the modification program and is stopped (SIGSTOP) at the
# update question, the title in its members only. Run B then opens the
# same set through its menus: it is told that another run has the set open
# and why it cannot open it too, and quits. A goes on (SIGCONT), writes its
# title and quits. A's title must be in the set, the set whole, and nothing
# of ours left beside it: no marker, no member, no working file.
#
#   cmake -DQUOREL=<program> -DCHECKXY=<quorel_checkxy> -DDEMO=<demo .xy>
#         -DWORK=<empty folder> -DLANG=A|F -P tworuns.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(said "est ouvert par une autre exécution du programme")
else()
  set(said "is open in another run of the program")
endif()
quorel_work(COPY ${DEMO})
get_filename_component(title ${name} NAME_WE)
set(newtitle "Written by the first run")

# Run A, in the background; its wait at the update question outlasts the
# time the test takes to stop it, and its lines wait long enough for a
# stop of any length.
quorel_open_lines(opening ${data} LANG ${LANG})
quorel_edit_lines(edit)
file(WRITE ${WORK}/a.txt
"${opening}${edit}# the 22 general parameters: the title typed, then the update question
type Feuille3.Texte2 P
click Feuille3.Commande1
click Feuille3.Commande1
type Feuille3.Texte2 22
click Feuille3.Commande1
type Feuille3.Texte2 ${newtitle}
click Feuille3.Commande1
text Feuille3.RichText1p ${WORK}/reached.txt
sleep 5000
# the update, no other item, no other parameters, no comments; message 72
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille3.Commande1
box ok
click Feuille2.${quit}
")
set(env env QT_QPA_PLATFORM=offscreen QUOREL_SCRIPT=${WORK}/a.txt QUOREL_SCRIPT_WAIT_MS=120000
    QUOREL_DRIVES=${WORK}/drives XDG_CONFIG_HOME=${WORK}/config HOME=${WORK}/home ${QUOREL})
list(JOIN env " " env)
execute_process(COMMAND sh -c
  "(${env} > ${WORK}/a.out 2> ${WORK}/a.err & echo $! > ${WORK}/a.pid; wait $!; echo $? > ${WORK}/a.rc) < /dev/null > /dev/null 2>&1 &"
  WORKING_DIRECTORY ${WORK})

# Polls for <file> for up to <seconds>; stops the test when run A ended
# first.
function(await file seconds what)
  math(EXPR turns "${seconds} * 5 * ${TIME_SCALE}")
  foreach(turn RANGE ${turns})
    if(EXISTS ${file})
      return()
    endif()
    if(EXISTS ${WORK}/a.rc AND NOT file STREQUAL "${WORK}/a.rc")
      file(READ ${WORK}/a.err err)
      message(FATAL_ERROR "run A ended before ${what}: ${err}")
    endif()
    execute_process(COMMAND sleep 0.2)
  endforeach()
  message(FATAL_ERROR "${what} did not come within ${seconds} seconds")
endfunction()

await(${WORK}/reached.txt 120 "the update question")
file(READ ${WORK}/a.pid pid)
string(STRIP "${pid}" pid)
execute_process(COMMAND kill -STOP ${pid})

# Run B, while A is stopped with the set open.
quorel_open_lines(opening ${data} LANG ${LANG})
file(WRITE ${WORK}/b.txt
"${opening}text messagef ${WORK}/box.txt
box ok
wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/b.txt ASWRITTEN FAILURE failure TIMEOUT 120)
execute_process(COMMAND kill -CONT ${pid})
if(NOT failure STREQUAL "")
  execute_process(COMMAND kill -KILL ${pid})
  message(FATAL_ERROR "${failure}")
endif()
expect_texts("run B's box" ${WORK}/box.txt "${said}")

await(${WORK}/a.rc 120 "run A's end")
file(READ ${WORK}/a.rc status)
file(READ ${WORK}/a.err err)
string(STRIP "${status}" status)
if(NOT status EQUAL 0 OR err MATCHES "script line")
  message(FATAL_ERROR "run A ended with ${status}: ${err}")
endif()
expect_title("the data file" ${data} "${newtitle}")
execute_process(COMMAND ${CHECKXY} ${data} RESULT_VARIABLE whole ERROR_VARIABLE why)
if(NOT whole EQUAL 0)
  message(FATAL_ERROR "the set is not whole: ${why}")
endif()
expect_no_working(${WORK})
expect_no_members(${title})
