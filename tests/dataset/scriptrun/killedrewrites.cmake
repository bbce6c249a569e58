# Runs killed (SIGKILL, by strace) at the sync of one whole-file rewrite
# after another, as a set is opened through the menus and the program
# quits: the rewrites of the settings and of the set's in-use marker among
# them, whose complete new files a kill there leaves beside their files.
# After each kill the program is started again, opens the set (the notice of
# a marker a killed run left, when there is one) and quits: then nothing
# named ".quorel-" is left in the work folder or the per-user folder, nor
# the killed run's journal, and the set is as it was.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DWORK=<empty folder> -P killedrewrites.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
cmake_policy(SET CMP0057 NEW)
find_program(STRACE strace)
if(NOT STRACE)
  message("strace is not installed: nothing to kill with")
  return()
endif()
set(program ${QUOREL})

# Every file named as a working file of ours under the work folder, and
# the journals of runs that listed them.
function(working_files out)
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${WORK} ${WORK}/*.quorel-* ${WORK}/config/quorel/working-*)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(seen "")
foreach(sync RANGE 1 16)
  quorel_work(COPY ${DEMO})
  get_filename_component(title ${name} NAME_WE)
  quorel_open_lines(opening ${data})
  file(WRITE ${WORK}/script.txt "${opening}click Feuille2.mnuquit1\n")
  set(QUOREL ${STRACE} -f -qq -o /dev/null -e trace=fsync -e inject=fsync:signal=SIGKILL:when=${sync} ${program})
  quorel_run(${WORK}/script.txt FAILURE failure TIMEOUT 120)
  set(QUOREL ${program})
  if(failure STREQUAL "")
    # The run ended before its sync-th sync: every rewrite was tried.
    break()
  endif()
  working_files(left)
  message(STATUS "killed at sync ${sync}, left: ${left}")
  foreach(file IN LISTS left)
    if(file MATCHES "settings\\.quorel-")
      list(APPEND seen settings)
    elseif(file MATCHES "${title}0\\.quorel-")
      list(APPEND seen marker)
    endif()
  endforeach()

  set(again "box ok\nwait Feuille2\nclick Feuille2.mnuopen\ndialog ${data}\n")
  if(EXISTS ${WORK}/${title}0)
    string(APPEND again "box ok\n")
  endif()
  file(WRITE ${WORK}/script.txt "${again}wait Feuille2\nclick Feuille2.mnuquit1\n")
  quorel_run(${WORK}/script.txt)
  working_files(after)
  if(after)
    message(FATAL_ERROR "killed at sync ${sync} (${left}), the next start left: ${after}")
  endif()
  expect_same_past_tag("the set killed at sync ${sync}" ${DEMO} ${data})
  if("settings" IN_LIST seen AND "marker" IN_LIST seen)
    break()
  endif()
endforeach()
foreach(kind settings marker)
  if(NOT kind IN_LIST seen)
    message(FATAL_ERROR "no kill left the new file of the ${kind}'s rewrite")
  endif()
endforeach()
