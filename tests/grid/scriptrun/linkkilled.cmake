# A spreadsheet link to a new target killed part-way, then the same link run
# again to its end: the main window's "DDE link", the source, the new target
# new.xy by the save dialog; the first run is killed (SIGKILL) while it
# waits at a question after the target was named, CASE count at the number
# of curves, before any row is linked, CASE title at the set's title, once
# the rows went into the set's files. The killed run's set never took its
# name: new.xy is no file, and what the run wrote goes at the next start
# without a question, so that the second run links the set as a run on a
# clean folder does, and nothing of either run is left after its quit.
# CASE replace is CASE title with new.xy a set of its own, which the save
# dialog is told to replace: the kill leaves it byte for byte as it was.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DSERVER=<quorel_sheetserver>
#         -DWORK=<empty folder> -DCASE=count|title|replace -P linkkilled.cmake
include(${CMAKE_CURRENT_LIST_DIR}/linkserver.cmake)
start_sheetserver()
if(CASE STREQUAL "replace")
  quorel_mkxy("title old\ncurve only\n7 70\n8 80\n" ${WORK}/new.xy)
  file(COPY_FILE ${WORK}/new.xy ${WORK}/old.xy)
endif()

link_dialog_lines(sheet)
link_counts_lines(counts)
link_rows_lines(rows)
link_newset_lines(newset)
quorel_start_lines(starting)
set(naming "${starting}click Feuille2.mnulink1
box ok
${sheet}box no
dialog ${WORK}/new.xy
")
if(CASE STREQUAL "replace")
  string(APPEND naming "# Yes, replace it
box yes
")
endif()
if(CASE STREQUAL "count")
  set(before "")
else()
  set(before "${counts}${rows}type Feuille3.Texte2 n
click Feuille3.Commande1
box ok
")
endif()

# The first run, killed after <delay> ms at its question, which it waits
# at longer than any delay tried. A run killed before it got there leaves
# its own files, which the next start must remove as well.
file(WRITE ${WORK}/script.txt "${naming}${before}text feuille13.Text2 ${WORK}/reached.txt
sleep 600000
")
foreach(delay 2000 4000 8000 16000 32000)
  quorel_run(${WORK}/script.txt FAILURE failure TIMEOUT 120
    ENV XDG_RUNTIME_DIR=${sockets} QUOREL_KILL_AFTER_MS=${delay})
  if(EXISTS ${WORK}/reached.txt)
    break()
  endif()
endforeach()
if(NOT EXISTS ${WORK}/reached.txt)
  execute_process(COMMAND kill ${serverpid})
  message(FATAL_ERROR "the first run never reached its question: ${failure}")
endif()
file(GLOB written ${WORK}/new.xy.quorel-*)
if(CASE STREQUAL "replace")
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/new.xy ${WORK}/old.xy RESULT_VARIABLE differs)
  if(differs)
    set(wrong "new.xy is no longer the set it replaces")
  endif()
elseif(EXISTS ${WORK}/new.xy)
  set(wrong "new.xy is there")
endif()
if(NOT written)
  set(wrong "no file beside new.xy")
endif()
if(wrong)
  execute_process(COMMAND kill ${serverpid})
  message(FATAL_ERROR "the killed run's set is not only beside its name: ${wrong}")
endif()

file(WRITE ${WORK}/script.txt "${naming}${counts}${rows}${newset}wait Feuille2
click Feuille2.mnuquit1
")
run_linkscript()

quorel_mkxy("title linked\nxshift O\nyshift n\nxdigits 5\nydigits 5\ncurve first\n1 10\n2.5 20\ncurve second\n3 30\n4 40\n5 50\n"
  ${WORK}/expected.xy)
expect_same_set(${WORK}/new.xy ${WORK}/expected.xy)
expect_no_working(${WORK})
expect_no_members(new)
file(GLOB journals ${WORK}/config/quorel/working-*)
if(journals)
  message(FATAL_ERROR "journals of working files left: ${journals}")
endif()
