# Point entry and a record deletion in the grid, end to end: a copy of the
# demo set "sine_cosine.xy" opened in the grid; "ajouter", no backup copy, a
# new curve "added" of two points typed in the entry box and validated; then
# row 3 selected and deleted ("supprimer", the question on the deletion, no
# backup copy, the new count confirmed, the count text), "fermer", quit.
# Read back: the file equals, tag apart, the set quorel_mkxy writes from the
# demo's description without the third sine point and with the new curve;
# a file of the user's named "transit" beside the set stays as it was, and
# no working file of the deletion is left.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DDEMO=<sine_cosine.txt>
#         -DDEMOSET=<sine_cosine.xy> -DWORK=<empty folder> -P entry.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
file(COPY_FILE ${DEMOSET} ${WORK}/set.xy)
quorel_userfile(${WORK}/transit)

quorel_grid_lines(opengrid ${WORK}/set.xy)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt "${starting}${opengrid}click Feuille8.Commande1
box no
box ok
type Feuille8.Text5 1.5
click Feuille8.Commande10
type Feuille8.Text5 15
click Feuille8.Commande10
box yes
type feuille13.Text2 added
click feuille13.commande1
type feuille13.Text2 1
click feuille13.commande1
type Feuille8.Text5 2.5
click Feuille8.Commande10
type Feuille8.Text5 25
click Feuille8.Commande10
select Feuille8.Grid1 3 1
click Feuille8.Commande2
box yes
box no
box yes
click Feuille3.Commande1
wait Feuille8
click Feuille8.Commande3
wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt)

file(READ ${DEMO} description)
string(REPLACE "0.314159 0.309017\n" "" description "${description}")
string(APPEND description "\ncurve added\n1.5 15\n2.5 25\n")
quorel_mkxy("${description}" ${WORK}/expected.xy)
file(READ ${WORK}/expected.xy expected HEX)
file(READ ${WORK}/set.xy after HEX)
string(SUBSTRING "${expected}" 10 -1 expected)
string(SUBSTRING "${after}" 10 -1 after)
if(NOT expected STREQUAL after)
  string(LENGTH "${expected}" e)
  string(LENGTH "${after}" a)
  message(FATAL_ERROR "the data file differs from the expected set beyond its tag (${a} and ${e} hex digits)")
endif()
expect_userfile(${WORK}/transit)
expect_no_working(${WORK})
