# The main window's own commands through its menus, one case a run (CASE):
#   conversions_A  a base conversion answered No at its illegal character,
#                  then another conversion that must still ask and answer;
#   conversions_F  the same in French after an overflow answered No;
#   unlock         Unlock with no set open, then with a set open: the box
#                  names the set chosen, a leftover marker of another set is
#                  deleted, and the open set's own marker goes at Quit;
#   gridset        a damaged grid set ("88888" alone) on the command line:
#                  one box, then the main window;
#   lookup         the statistical tables' look-up given a number too large
#                  for a whole number: refused as such and asked again;
#   restore        Restore Personal Data on a per-user folder the user made
#                  read-only: one box that names the folder and says why;
#   association    the ".xy" association, then the desktop's own queries
#                  (gio, xdg-mime) in the run's home;
#   notools        the association without the desktop's tools: a failure
#                  that names the missing tool;
#   assistance_A, assistance_F  the help window from the menu and from the
#                  toolbar, on a screen of 800 x 600, with the guide in the
#                  program's language.
#
#   cmake -DQUOREL=<program> -DWORK=<empty folder> -DCASE=<case> -DDEMO=<demo .xy> -P maincommands.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
quorel_start_lines(starting)
set(settings ${WORK}/config/quorel/settings)

# Stops the test unless the saved box text holds each text.
function(expect_box what file)
  expect_texts("${what}" ${file} ${ARGN})
endfunction()

if(CASE STREQUAL "conversions_A")
  file(WRITE ${WORK}/script.txt "${starting}# base 16, then a G: message 1044 answered No
click Feuille2.testbin21
type feuille13.Text2 16
click feuille13.commande1
type feuille13.Text2 G
click feuille13.commande1
text messagef ${WORK}/illegal.txt
box no
wait Feuille2
# the next conversion asks both questions and answers
click Feuille2.testbin21
type feuille13.Text2 16
click feuille13.commande1
type feuille13.Text2 FF
click feuille13.commande1
text messagef ${WORK}/result.txt
box ok
wait Feuille2
click Feuille2.mnuquit1
")
  quorel_run(${WORK}/script.txt ASWRITTEN)
  expect_box("the refusal" ${WORK}/illegal.txt "illegal characters")
  expect_box("the conversion after a No" ${WORK}/result.txt "Result of the conversion of :" "FF" "255")
elseif(CASE STREQUAL "conversions_F")
  file(APPEND ${settings} "2=0,fra\n")
  file(WRITE ${WORK}/script.txt "${starting}# base 16, then 80000000: the overflow of the summing answered No
click Feuille2.testbin2
type feuille13.Text2 16
click feuille13.commande1
type feuille13.Text2 80000000
click feuille13.commande1
text messagef ${WORK}/overflow.txt
box no
wait Feuille2
# decimal to base: 255 in base 16
click Feuille2.testbin
type feuille13.Text2 255
click feuille13.commande1
type feuille13.Text2 16
click feuille13.commande1
text messagef ${WORK}/result.txt
box ok
wait Feuille2
click Feuille2.mnuquit
")
  quorel_run(${WORK}/script.txt ASWRITTEN)
  expect_box("the overflow" ${WORK}/overflow.txt "Dépassement de capacité")
  expect_box("the conversion after a No" ${WORK}/result.txt "Resultat de la conversion de :" "en base : 16" "FF")
elseif(CASE STREQUAL "unlock")
  foreach(set g t u)
    configure_file(${DEMO} ${WORK}/${set}.xy COPYONLY)
  endforeach()
  # A marker another run left on u.xy.
  file(WRITE ${WORK}/u0 "*****1")
  set(unlock "click Feuille2.mnu_unlock1\n# message 1170\nbox ok\n")
  file(WRITE ${WORK}/script.txt "${starting}# no set open: t.xy is not locked
${unlock}dialog ${WORK}/t.xy
text messagef ${WORK}/noset.txt
box ok
wait Feuille2
# g.xy opened, then u.xy unlocked and t.xy found not locked
click Feuille2.mnuopen
dialog ${WORK}/g.xy
idle
${unlock}dialog ${WORK}/u.xy
wait Feuille2
${unlock}dialog ${WORK}/t.xy
text messagef ${WORK}/openset.txt
box ok
wait Feuille2
click Feuille2.mnuquit1
")
  quorel_run(${WORK}/script.txt ASWRITTEN)
  expect_box("the unlock with no set open" ${WORK}/noset.txt "${WORK}/t.xy : The file was not locked")
  expect_box("the unlock with g.xy open" ${WORK}/openset.txt "${WORK}/t.xy : The file was not locked")
  if(EXISTS ${WORK}/u0)
    message(FATAL_ERROR "the marker u0 of the set unlocked is still there")
  endif()
  if(EXISTS ${WORK}/g0)
    message(FATAL_ERROR "the open set's marker g0 was left after Quit")
  endif()
elseif(CASE STREQUAL "gridset")
  file(WRITE ${WORK}/x.xy "88888")
  # The refusal is the run's first operation: the main window then comes
  # without its first-use notice.
  file(WRITE ${WORK}/script.txt "text messagef ${WORK}/refused.txt
box ok
wait Feuille2
click Feuille2.mnuquit1
")
  quorel_run(${WORK}/script.txt ASWRITTEN ARGS ${WORK}/x.xy)
  expect_box("the refusal of the grid set" ${WORK}/refused.txt "The selected file has not the expected format")
  file(READ ${WORK}/x.xy kept)
  if(NOT kept STREQUAL "88888")
    message(FATAL_ERROR "the damaged set changed: ${kept}")
  endif()
elseif(CASE STREQUAL "folderset")
  # A folder named as a data set: refused in one box that says so, then the
  # program ends, as for a set that is not there.
  file(MAKE_DIRECTORY ${WORK}/d.xy)
  file(WRITE ${WORK}/script.txt "text messagef ${WORK}/refused.txt
box ok
")
  quorel_run(${WORK}/script.txt ASWRITTEN ARGS ${WORK}/d.xy)
  expect_box("the refusal of the folder" ${WORK}/refused.txt "${WORK}/d.xy is a folder, not a data file")
elseif(CASE STREQUAL "lookup")
  quorel_tables_lines(tables 100 10)
  file(WRITE ${WORK}/script.txt "${starting}click Feuille2.tabbstat1
${tables}# a degree no whole number holds: message 42, asked again
type Feuille3.Texte2 S(3000000000)
click Feuille3.Commande1
text messagef ${WORK}/refused.txt
box yes
type Feuille3.Texte2 S(6)
click Feuille3.Commande1
wait Feuille3
text Feuille3.RichText1p ${WORK}/value.txt
type Feuille3.Texte2 N
click Feuille3.Commande1
wait Feuille2
click Feuille2.mnuquit1
")
  quorel_run(${WORK}/script.txt ASWRITTEN)
  expect_box("the refusal of the degree" ${WORK}/refused.txt "incorrect value")
  expect_box("the value asked again" ${WORK}/value.txt "S(6)")
elseif(CASE STREQUAL "restore")
  # A first run makes the per-user folder; the user then makes it read-only.
  file(WRITE ${WORK}/first.txt "${starting}click Feuille2.mnuquit1\n")
  quorel_run(${WORK}/first.txt ASWRITTEN)
  set(user ${WORK}/drives/c/appdata/local/Vemo-Quorel_c3.1.2)
  if(NOT IS_DIRECTORY ${user})
    message(FATAL_ERROR "no per-user folder ${user}")
  endif()
  # A privileged run writes into any folder: the program then runs as an
  # ordinary user, in a work folder that user may write.
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(program ${QUOREL})
  if(uid STREQUAL "0")
    execute_process(COMMAND chmod -R a+rwX ${WORK})
    set(QUOREL setpriv --reuid=65534 --regid=65534 --clear-groups ${program})
  endif()
  execute_process(COMMAND chmod a-w ${user})
  file(WRITE ${WORK}/script.txt "${starting}click Feuille2.mnurestorpersod1
text messagef ${WORK}/refused.txt
box ok
wait Feuille2
click Feuille2.mnuquit1
")
  quorel_run(${WORK}/script.txt ASWRITTEN FAILURE failure)
  execute_process(COMMAND chmod u+w ${user})
  if(NOT failure STREQUAL "")
    message(FATAL_ERROR "${failure}")
  endif()
  expect_box("the refusal of the restore" ${WORK}/refused.txt "Vemo-Quorel_c3.1.2" "cannot receive the personal data"
    "no file can be written there")
elseif(CASE STREQUAL "association" OR CASE STREQUAL "notools")
  configure_file(${DEMO} ${WORK}/t.xy COPYONLY)
  file(WRITE ${WORK}/script.txt "${starting}click Feuille2.mnuasso1
text messagef ${WORK}/told.txt
box ok
wait Feuille2
click Feuille2.mnuquit1
")
  set(home ENV HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/config XDG_DATA_HOME=${WORK}/home/.local/share)
  if(CASE STREQUAL "notools")
    # No tool is found on this PATH.
    quorel_run(${WORK}/script.txt ASWRITTEN ENV PATH=${WORK}/none)
    expect_box("the failed association" ${WORK}/told.txt "Some anomaly arose during association"
      "update-mime-database (not installed)")
    return()
  endif()
  quorel_run(${WORK}/script.txt ASWRITTEN)
  expect_box("the association" ${WORK}/told.txt "was successfull")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK}/home XDG_DATA_HOME=${WORK}/home/.local/share
      XDG_CONFIG_HOME=${WORK}/config GIO_USE_VFS=local
      gio info -a standard::content-type ${WORK}/t.xy
    OUTPUT_VARIABLE info RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT info MATCHES "application/x-quorel-xy")
    message(FATAL_ERROR "gio does not take t.xy for a Quorel set:\n${info}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK}/home XDG_DATA_HOME=${WORK}/home/.local/share
      XDG_CONFIG_HOME=${WORK}/config
      xdg-mime query default application/x-quorel-xy
    OUTPUT_VARIABLE default RESULT_VARIABLE status)
  string(STRIP "${default}" default)
  if(NOT status EQUAL 0 OR NOT default STREQUAL "quorel.desktop")
    message(FATAL_ERROR "the desktop's default for Quorel sets is '${default}', not quorel.desktop")
  endif()
elseif(CASE MATCHES "^assistance_(A|F)$")
  set(lang ${CMAKE_MATCH_1})
  if(lang STREQUAL "F")
    file(APPEND ${settings} "2=0,fra\n")
    set(item mnuassist)
    set(quit mnuquit)
    set(heading "Quorel : guide des tâches courantes")
    set(words Déverrouillage)
  else()
    set(item mnuassist1)
    set(quit mnuquit1)
    set(heading "Quorel: a guide to the everyday tasks")
    set(words Unlock)
  endif()
  file(WRITE ${WORK}/screen.json "{\"screens\":[{\"name\":\"screen0\",\"x\":0,\"y\":0,\"width\":800,\"height\":600,\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}")
  file(WRITE ${WORK}/script.txt "${starting}click Feuille2.${item}
wait assistance
snap assistance ${WORK}/guide.png
text assistance.RichTextBox1 ${WORK}/guide.txt
type assistance.Text1 ${words}
click assistance.commande1
snap assistance ${WORK}/found.png
click assistance.commande2
wait Feuille2
# the toolbar's help button shows it too
click Feuille2.maintoolbar(9)
wait assistance
click assistance.commande2
wait Feuille2
click Feuille2.${quit}
")
  quorel_run(${WORK}/script.txt ASWRITTEN ENV QT_QPA_PLATFORM=offscreen:configfile=${WORK}/screen.json)
  expect_snapshots(guide found)
  expect_box("the guide shown" ${WORK}/guide.txt "${heading}")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
