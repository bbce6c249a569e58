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
include(${CMAKE_CURRENT_LIST_DIR}/pausedrun.cmake)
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

# Run A, stopped at the update question.
pausedrun_start("${newtitle}" "# the set was rewritten elsewhere: where this run's title was kept
text messagef ${WORK}/kept.txt
box ok
")

# The other program's set, while A is stopped with the set open.
set(othertitle "Written by another program")
quorel_mkxy("title ${othertitle}\ncurve other\n1 2\n3 4\n" ${WORK}/other.xy)
file(RENAME ${WORK}/other.xy ${data})
execute_process(COMMAND kill -CONT ${pid})

pausedrun_end()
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
  expect_whole(${set} ${set})
endforeach()
expect_no_working(${WORK})
expect_no_members(${title} "${title} (2)")
