# The adjusted plot of the regression by classes as a person sees it: its
# points drawn as dots, not single pixels, and each class's marker showing
# on the class-points line, checked by the gallery's checker on the picture
# and on the record of what was painted (every text readable).
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DCHECK=<gallery_check>
#         [-DSCREEN=<width>x<height>] -DLANG=<A or F> -DWORK=<empty folder>
#         -P adjustedmarks.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()

quorel_class_set(${WORK}/set.xy)
quorel_regclass_lines(classes ${WORK}/tests.txt INTO ${WORK})
# The adjusted plot's texts and what was painted, beside its picture.
string(REPLACE "snap Feuille1.Image1 ${WORK}/adjusted.png\n"
  "snap Feuille1.Image1 ${WORK}/adjusted.png
textat Feuille1.Image1 ${WORK}/adjusted.txt
painted Feuille1.Image1 ${WORK}/adjusted.painted
" classes "${classes}")

if(LANG STREQUAL "F")
  file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")
  set(item regclass)
  set(quit mnuquit)
else()
  set(item regclass1)
  set(quit mnuquit1)
endif()
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.${item}
# 265, then 103: an existing file
box ok
box yes
dialog ${WORK}/set.xy
# the two pages of introduction, then the run from its lower limit
click Feuille3.Commande1
click Feuille3.Commande1
${classes}click Feuille2.${quit}
")
set(screen)
if(SCREEN)
  quorel_screen_env(screen ${SCREEN})
endif()
quorel_run(${WORK}/script.txt TIMEOUT 90 ENV ${screen})

# The 21 points of the set, 3 to 5 a class, in bright red off the
# all-points line; the class markers in blue, one for each of the four
# classes; the title above the black x axis, not crossed by it.
execute_process(COMMAND ${CHECK} ${WORK}/adjusted.png ${WORK}/adjusted.txt noframe=1 painted=${WORK}/adjusted.painted
  marks=ff0000:10 marks=0000ff:4 clearaxis=000000
  RESULT_VARIABLE checked ERROR_VARIABLE why)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the adjusted plot: ${why}")
endif()
