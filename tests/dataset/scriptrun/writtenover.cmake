# A set written under the name of a set another run has open, by each road
# that writes a set under a name the user gives (ROAD), on a copy of the
# demonstration set. Run A opens the set and is stopped (SIGSTOP) at the
# main window, the set's members made and closed. Run B then takes the
# road, naming the same set and agreeing to write over it: it is told that
# another run has the set open, in the words of an opening, and what it had
# made is kept or it is stopped before it made anything. A goes on
# (SIGCONT), changes the title through the modification program and quits.
# Nothing of A's may be lost: A's title in the set, the set whole, and
# nothing of ours left beside it.
#
#   import    a text table imported into the set's folder; after the box
#             the import asks for a folder again, and the points it
#             gathered are written as a set in another folder
#   deseason  a typed seasonal series saved under the set's name, with its
#             standard data set; the box comes before any value is typed
#   link      the spreadsheet link's new target named as the set; after the
#             box the link dialog comes back
#   grid      a new set of the data grid named as the set in its save
#             dialog
#
#   cmake -DQUOREL=<program> -DCHECKXY=<quorel_checkxy> -DDEMO=<demo .xy>
#         -DSERVER=<quorel_sheetserver> -DWORK=<empty folder> -DROAD=<road>
#         -P writtenover.cmake
cmake_policy(SET CMP0054 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/pausedrun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../grid/scriptrun/linkserver.cmake)
set(LANG A)
quorel_menus(${LANG})
set(said "is open in another run of the program")

# The set of run A, under the name the road writes.
if(ROAD STREQUAL "link")
  start_sheetserver()
  set(name sine_cosine.xy)
elseif(ROAD STREQUAL "import")
  quorel_work()
  set(name fixture.xy)
  file(WRITE ${WORK}/fixture.csv "name,price,qty\napple,1.5,3\npear,2.25,7\nplum,0.5,11\nfig,3,2\nkiwi,1.75,9\nlime,0.25,6\n")
else()
  quorel_work()
  set(name sine_cosine.xy)
endif()
set(data ${WORK}/${name})
configure_file(${DEMO} ${data} COPYONLY)
get_filename_component(title ${name} NAME_WE)
set(newtitle "Written by the first run")
set(told "text messagef ${WORK}/box.txt\nbox ok\n")

# Run B's road, up to the box and from it to the main window.
quorel_start_lines(starting)
set(env "")
if(ROAD STREQUAL "import")
  set(road "click Feuille2.mnuimport1
box ok
# the font of the criteria form's pictures
dialog ok
type Feuille4.Texte1 11
click Feuille4.Commande1
dialog ${WORK}/fixture.csv
click Feuille4.Commande1
# field 2, price: records 1 to 6, x on price, y on qty
click Feuille4.suivant
click Feuille4.sélectionner
type Feuille4.Texte1 1
click Feuille4.Commande1
type Feuille4.Texte1 6
click Feuille4.Commande1
type Feuille4.Texte1 x
click Feuille4.Commande1
click Feuille4.suivant
click Feuille4.sélectionner
type Feuille4.Texte1 y
click Feuille4.Commande1
click Feuille4.finselect
type feuille13.Text2 ${WORK}
click feuille13.commande1
# the set exists: Ignore writes over it
box ignore
${told}# the folder asked again, the points written there
type feuille13.Text2 ${WORK}/elsewhere
click feuille13.commande1
type Feuille4.Texte1 n
click Feuille4.Commande1
box ok
")
  foreach(answer 1 2 3 4 5 6)
    string(APPEND road "click Feuille4.Commande1\n")
  endforeach()
  string(APPEND road "type Feuille4.Texte1 imported pairs\nclick Feuille4.Commande1\n"
                     "click Feuille4.Commande1\nclick Feuille4.Commande1\n")
elseif(ROAD STREQUAL "deseason")
  set(road "click Feuille2.mnudeseas1
# 296, 297 no (typed values), 307 yes (saved)
box ok
box no
box yes
dialog ${WORK}/${title}.tms
${told}")
elseif(ROAD STREQUAL "grid")
  set(road "click Feuille2.mnuvisual1
# message 344, then a new set under the name of A's
box ok
box no
dialog ${data}
${told}")
else()
  link_dialog_lines(sheet)
  set(road "click Feuille2.mnulink1
box ok
${sheet}box no
dialog ${data}
box yes
${told}# back at the link dialog, the link cancelled
click Feuille9.Commande2
")
  # B's settings of its own: the link's list shows the folder of the
  # sheet, not the one A's opening made the working folder.
  file(COPY ${WORK}/config/ DESTINATION ${WORK}/configb)
  set(env ENV XDG_RUNTIME_DIR=${sockets} XDG_CONFIG_HOME=${WORK}/configb)
endif()
file(WRITE ${WORK}/b.txt "${starting}${road}wait Feuille2\nclick Feuille2.${quit}\n")

# Run A, stopped with the set open, while B takes its road.
pausedrun_start("${newtitle}" "" OPENED)
pausedrun_beside(${WORK}/b.txt ${env})
if(ROAD STREQUAL "link")
  execute_process(COMMAND kill ${serverpid})
  file(REMOVE_RECURSE ${sockets})
endif()
if(NOT failure STREQUAL "")
  message(FATAL_ERROR "${failure}")
endif()
expect_texts("run B's box" ${WORK}/box.txt "${said}" "${name}")

pausedrun_end()
pausedrun_expect_kept("${newtitle}")
if(EXISTS ${WORK}/${title}.tms OR EXISTS ${WORK}/${title}W)
  message(FATAL_ERROR "the refused series was written beside the set")
endif()
if(ROAD STREQUAL "import")
  expect_whole("the import kept in another folder" ${WORK}/elsewhere/fixture.xy)
endif()
