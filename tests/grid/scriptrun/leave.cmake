# The grid window can be left after what its buttons started: a copy of the
# demo set "sine_cosine.xy" opened in the grid, then CASE:
#   statistics  "statistiques", the regression (1), both curves taken
#               through their plots and tests with no forecast;
#   criterion   the criterion dialog cancelled, which says nothing;
# then back in the grid "fermer" brings the main window back and the
# program quits. The set is as it was but for its state tag, with nothing
# left beside it.
#
#   cmake -DQUOREL=<program> -DDEMO=<sine_cosine.xy> -DWORK=<empty folder> -DCASE=<case> -P leave.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
file(COPY_FILE ${DEMO} ${WORK}/set.xy)

if(CASE STREQUAL "statistics")
  quorel_tables_lines(tables 100)
  # One curve: its results, the scatter, the adjusted line, the level of
  # the tests, the tests' page, no forecast.
  set(curve "box ok
wait Feuille1
click Feuille1.Commande1
wait Feuille1
click Feuille1.Commande1
type feuille13.Text2 5
click feuille13.commande1
wait Feuille1
click Feuille1.Commande1
box no
")
  set(steps "click Feuille8.Commande7
type feuille13.Text2 1
click feuille13.commande1
# the module's presentation
box ok
${tables}${curve}${curve}")
elseif(CASE STREQUAL "criterion")
  set(steps "click Feuille8.Commande15
click sboxs.commande2
")
else()
  message(FATAL_ERROR "no case ${CASE}")
endif()

quorel_grid_lines(opengrid ${WORK}/set.xy)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt "${starting}${opengrid}${steps}wait Feuille8
click Feuille8.Commande3
wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt ASWRITTEN TIMEOUT 90)

expect_same_past_tag("the data file" ${DEMO} ${WORK}/set.xy)
expect_no_members(set)
