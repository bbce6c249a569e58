# A run killed in the middle of an edit, then the set opened again, through
# the main window's menus in English (LANG=A) or French (LANG=F), on a copy
# of the demonstration set. The first run opens the set, starts the
# modification program, types a new title and is killed (SIGKILL) while it
# waits at the update question: it leaves the in-use marker naming its
# process and the members. New files that a killed rewrite leaves beside the
# set and beside a member are added. The second run opens the set: it says
# once that the set was left marked by a run that ended abnormally, never
# that it is in use, and opens it; after its quit nothing is left beside the
# set, the data file is as it was and another file of the folder stays.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DWORK=<empty folder> -DLANG=A|F -P stalemarker.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(said "était resté marqué en cours d'utilisation par une exécution interrompue")
else()
  set(said "was left marked in use by a run that ended abnormally")
endif()

# The first run, killed after <delay> ms; the wait at the update question
# lasts longer than any delay tried.
function(killed_run delay)
  quorel_work(COPY ${DEMO})
  quorel_open_lines(opening ${data} LANG ${LANG})
  quorel_edit_lines(edit)
  file(WRITE ${WORK}/script.txt
"${opening}${edit}# the 22 general parameters: the title typed, then the update question
type Feuille3.Texte2 P
click Feuille3.Commande1
click Feuille3.Commande1
type Feuille3.Texte2 22
click Feuille3.Commande1
type Feuille3.Texte2 Never written
click Feuille3.Commande1
text Feuille3.RichText1p ${WORK}/reached.txt
sleep 600000
")
  quorel_run(${WORK}/script.txt FAILURE failure TIMEOUT 120 ENV QUOREL_KILL_AFTER_MS=${delay})
  set(data ${data} PARENT_SCOPE)
  set(name ${name} PARENT_SCOPE)
endfunction()

# The kill must come while the run waits at the question: a loaded machine
# may need a longer delay to get there.
foreach(delay 3000 6000 12000 24000 48000)
  killed_run(${delay})
  if(EXISTS ${WORK}/reached.txt)
    break()
  endif()
endforeach()
if(NOT EXISTS ${WORK}/reached.txt)
  message(FATAL_ERROR "the first run never reached the update question")
endif()
get_filename_component(title ${name} NAME_WE)
set(marker ${WORK}/${title}0)
if(NOT EXISTS ${marker})
  message(FATAL_ERROR "the killed run left no in-use marker")
endif()
file(SIZE ${marker} size)
if(NOT size GREATER 7)
  message(FATAL_ERROR "the killed run's marker names no process (${size} bytes)")
endif()
foreach(left ${name}.quorel-abc123 ${name}.quorel-abc123.quorel-Def456 ${title}2.quorel-xyz789)
  file(WRITE ${WORK}/${left} "what a killed rewrite left")
endforeach()
file(WRITE ${WORK}/notes.txt "not the set's")

quorel_open_lines(opening ${data} LANG ${LANG})
file(WRITE ${WORK}/script.txt
"${opening}text messagef ${WORK}/box.txt
box ok
wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt ASWRITTEN)
expect_texts("the box" ${WORK}/box.txt "${said}")

file(GLOB left ${WORK}/*.quorel-*)
if(left)
  message(FATAL_ERROR "files left beside the set: ${left}")
endif()
expect_no_members(${title})
expect_same_past_tag("the data file" ${DEMO} ${data})
if(NOT EXISTS ${WORK}/notes.txt)
  message(FATAL_ERROR "another file of the folder was removed")
endif()
