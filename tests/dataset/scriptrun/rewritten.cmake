# Two programs on one set, in English (LANG=A) or in French (LANG=F), on
# a copy of the demonstration set. Run A opens the set, types a new title
# in the modification program and is stopped (SIGSTOP) at the update
# question, the title in its members only. Another program (the project's
# own set writer, as a run on another machine would) then writes a set of
# its own at the set's name. A goes on (SIGCONT), writes its title and
# quits. The other program's set must stay as it wrote it; A is told, in
# its language, that the set was rewritten elsewhere and where its change
# was kept: a new set beside it, whole, with A's title. Nothing of ours is
# left beside them: no marker, no member, no working file.
#
#   cmake -DQUOREL=<program> -DCHECKXY=<quorel_checkxy> -DMKXY=<quorel_mkxy>
#         -DDEMO=<demo .xy> -DWORK=<empty folder> -DLANG=A|F -P rewritten.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(said "a été réécrit par une autre exécution du programme")
  set(kepttext "gardées entières dans le nouveau fichier")
else()
  set(said "was rewritten by another run of the program")
  set(kepttext "kept whole in the new file")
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
# the set was rewritten elsewhere: where this run's title was kept
text messagef ${WORK}/kept.txt
box ok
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

# The other program's set, while A is stopped with the set open.
set(othertitle "Written by another program")
quorel_mkxy("title ${othertitle}\ncurve other\n1 2\n3 4\n" ${WORK}/other.xy)
file(RENAME ${WORK}/other.xy ${data})
execute_process(COMMAND kill -CONT ${pid})

await(${WORK}/a.rc 120 "run A's end")
file(READ ${WORK}/a.rc status)
file(READ ${WORK}/a.err err)
string(STRIP "${status}" status)
if(NOT status EQUAL 0 OR err MATCHES "script line")
  message(FATAL_ERROR "run A ended with ${status}: ${err}")
endif()
expect_texts("run A's box" ${WORK}/kept.txt "${said}" "${kepttext}")
expect_title("the other program's set" ${data} "${othertitle}")
set(kept "${WORK}/${title} (2).xy")
if(NOT EXISTS "${kept}")
  file(READ ${WORK}/kept.txt box)
  message(FATAL_ERROR "run A's change is not in ${kept}: ${box}")
endif()
expect_texts("run A's box" ${WORK}/kept.txt "${kept}")
expect_title("the kept set" "${kept}" "${newtitle}")
foreach(set "${data}" "${kept}")
  execute_process(COMMAND ${CHECKXY} ${set} RESULT_VARIABLE whole ERROR_VARIABLE why)
  if(NOT whole EQUAL 0)
    message(FATAL_ERROR "${set} is not whole: ${why}")
  endif()
endforeach()
expect_no_working(${WORK})
expect_no_members(${title} "${title} (2)")
