# Settings files as a user leaves them, read at start and written again at
# the end: one saved with CR LF line ends starts in its language and keeps
# its folder without a CR; one with a line the store cannot read (a folder
# typed with single backslashes) tells the user once, at start, which line
# was set aside, in the language of the other lines, and keeps that line and
# every other key when the program ends.
#
#   cmake -DQUOREL=<program> -DWORK=<empty folder> -P settingsfile.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
set(settings ${WORK}/config/quorel/settings)

# One start and quit on the settings <content>: the first-use notice's text
# saved to notice.txt; with TOLD, a box before it, saved to told.txt.
function(start_on content lang)
  cmake_parse_arguments(PARSE_ARGV 2 start "TOLD" "" "")
  quorel_work()
  file(WRITE ${settings} "${content}")
  quorel_menus(${lang})
  set(lines "")
  if(start_TOLD)
    set(lines "text messagef ${WORK}/told.txt\nbox ok\n")
  endif()
  string(APPEND lines "text messagef ${WORK}/notice.txt\nbox ok\nwait Feuille2\nclick Feuille2.${quit}\n")
  file(WRITE ${WORK}/script.txt "${lines}")
  quorel_run(${WORK}/script.txt ASWRITTEN)
endfunction()

# Stops the test unless the settings file holds each line after the end.
function(expect_settings_lines)
  file(STRINGS ${settings} kept)
  expect_lines("the settings file after the end" "${kept}" ${ARGN})
endfunction()

# A CR stored in a value is written escaped, as "\r".
function(expect_no_cr what)
  file(READ ${settings} bytes HEX)
  string(FIND "${bytes}" "5c72" escaped)
  if(NOT escaped EQUAL -1)
    file(READ ${settings} shown)
    message(FATAL_ERROR "${what}: the settings file keeps a CR:\n${shown}")
  endif()
endfunction()

# CR LF line ends: the program starts in French and keeps the folder whole.
set(folder "c:\\\\Work")
start_on("0=0,${folder}\r\n2=0,fra\r\n8=0,Arial-8-normal\r\n" F)
expect_texts("the first-use notice" ${WORK}/notice.txt "Le programme demande parfois")
expect_settings_lines("2=0,fra" "0=0,${folder}")
expect_no_cr("CR LF line ends")

# A folder typed with single backslashes, in both languages: the box names
# the line and its number, and the end keeps it as it stood.
foreach(lang F E)
  if(lang STREQUAL "F")
    set(word fra)
    set(told "ligne 2 : 0=0,c:\\Work\\Data")
    set(notice "Le programme demande parfois")
  else()
    set(word eng)
    set(told "line 2 : 0=0,c:\\Work\\Data")
    set(notice "The program asks sometimes")
  endif()
  start_on("2=0,${word}\n0=0,c:\\Work\\Data\n3=1,\n8=0,Arial-8-normal\n" ${lang} TOLD)
  expect_texts("the box of the line set aside (${lang})" ${WORK}/told.txt "${told}")
  expect_texts("the first-use notice (${lang})" ${WORK}/notice.txt "${notice}")
  expect_settings_lines("0=0,c:\\Work\\Data" "2=0,${word}" "8=0,Arial-8-normal")
endforeach()

# Three lines that cannot be read: the box counts them and names each.
start_on("2=0,eng\nfirst bad\n8=0,Arial-8-normal\nsecond bad\nthird bad\n" E TOLD)
expect_texts("the box of three lines set aside" ${WORK}/told.txt "holds 3 lines that cannot be read"
  "line 2 : first bad" "line 4 : second bad" "line 5 : third bad")

# A user font whose name holds a hyphen, which the program cannot use: the
# end keeps the key as it stands.
start_on("2=0,eng\n8=0,Segoe-UI-10\n" E)
expect_settings_lines("8=0,Segoe-UI-10" "2=0,eng")

# A settings file the user made read-only: told once, at start, in its
# language; the language changed in the run is not written over it.
foreach(lang F E)
  if(lang STREQUAL "F")
    set(word fra)
    set(told "est en lecture seule")
  else()
    set(word eng)
    set(told "is read-only")
  endif()
  quorel_work()
  set(content "2=0,${word}\n8=0,Arial-8-normal\n")
  file(WRITE ${settings} "${content}")
  file(CHMOD ${settings} PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
  quorel_menus(${lang})
  # The language switched to the other one, which the end would store.
  if(lang STREQUAL "F")
    set(switch "click Feuille2.mnulang\ninput a\nwait Feuille2\nclick Feuille2.mnuquit1\n")
  else()
    set(switch "click Feuille2.mnulang1\ninput f\nwait Feuille2\nclick Feuille2.mnuquit\n")
  endif()
  file(WRITE ${WORK}/script.txt "text messagef ${WORK}/told.txt\nbox ok\nbox ok\nwait Feuille2\n${switch}")
  quorel_run(${WORK}/script.txt ASWRITTEN)
  expect_texts("the read-only notice (${lang})" ${WORK}/told.txt "${settings} ${told}")
  file(READ ${settings} kept)
  if(NOT kept STREQUAL content)
    message(FATAL_ERROR "the read-only settings file was rewritten:\n${kept}")
  endif()
  # The working folder of the data files reset: the store cannot keep it,
  # which the box says in place of a success.
  if(lang STREQUAL "F")
    set(reset "click Feuille2.mnudatafiles\nbox ok\ntext messagef ${WORK}/reset.txt\nbox ok\nwait Feuille2\nclick Feuille2.mnuquit\n")
    set(success "Opération terminée avec succès")
  else()
    set(reset "click Feuille2.mnudatafiles1\nbox ok\ntext messagef ${WORK}/reset.txt\nbox ok\nwait Feuille2\nclick Feuille2.mnuquit1\n")
    set(success "Operation successfully achieved")
  endif()
  file(WRITE ${WORK}/script.txt "box ok\nbox ok\nwait Feuille2\n${reset}")
  quorel_run(${WORK}/script.txt ASWRITTEN)
  expect_texts("the reset on the read-only file (${lang})" ${WORK}/reset.txt "${settings} ${told}")
  file(READ ${WORK}/reset.txt said)
  if(said MATCHES "${success}")
    message(FATAL_ERROR "the reset on a read-only settings file says it succeeded: ${said}")
  endif()
  file(READ ${settings} kept)
  if(NOT kept STREQUAL content)
    message(FATAL_ERROR "the read-only settings file was rewritten by the reset:\n${kept}")
  endif()
  file(CHMOD ${settings} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()

# A settings file the program cannot read (here a folder stands at its
# path): told once, naming it; the program starts in English and leaves it.
quorel_work()
file(REMOVE ${settings})
file(MAKE_DIRECTORY ${settings})
file(WRITE ${WORK}/script.txt "text messagef ${WORK}/told.txt\nbox ok\nbox ok\nwait Feuille2\nclick Feuille2.mnuquit1\n")
quorel_run(${WORK}/script.txt ASWRITTEN)
expect_texts("the unreadable notice" ${WORK}/told.txt "${settings} cannot be read")
if(NOT IS_DIRECTORY ${settings})
  message(FATAL_ERROR "the unreadable settings were replaced")
endif()
