# The two-variable regression on a screen 800 pixels wide: the adjusted plot
# of a curve with its results line (slope, intercept, correlation), whose
# texts must show whole on the picture, as the gallery's checker reads them
# from the record of what was painted.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DCHECK=<gallery_check>
#         -DSCREEN=<width>x<height> -DWORK=<empty folder> -P narrowscreen.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()
quorel_mkxy("title regression run
curve rising
1 2.1
2 3.9
3 6.2
4 7.8
5 10.1
6 12.2
7 13.8
8 16.1
" ${WORK}/set.xy)

quorel_tables_lines(tables 100)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.regress21
# 886, then 103: an existing file
box ok
box yes
dialog ${WORK}/set.xy
${tables}box ok
wait Feuille1
click Feuille1.Commande1
wait Feuille1
snap Feuille1.Image1 ${WORK}/adjusted.png
textat Feuille1.Image1 ${WORK}/adjusted.txt
painted Feuille1.Image1 ${WORK}/adjusted.painted
click Feuille1.Commande1
type feuille13.Text2 5
click feuille13.commande1
wait Feuille1
click Feuille1.Commande1
# 258 no
box no
wait Feuille2
click Feuille2.mnuquit1
")
quorel_screen_env(screen ${SCREEN})
quorel_run(${WORK}/script.txt TIMEOUT 90 ENV ${screen})

execute_process(COMMAND ${CHECK} ${WORK}/adjusted.png ${WORK}/adjusted.txt noframe=1 painted=${WORK}/adjusted.painted
  RESULT_VARIABLE checked ERROR_VARIABLE why)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the adjusted plot on ${SCREEN}: ${why}")
endif()
