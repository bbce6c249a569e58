# A road left at one of its questions, through the program's menus in
# English (LANG=A) or French (LANG=F): Cancel, or the question's close box,
# ends the road at once. With No to "leave the program ?" the main window
# comes back with no further question and File > Quit ends the program;
# with Yes the program ends there. Either way no error box comes on the way
# (the run fails at any box it was not told to answer), the data set is as
# the road started with it (its state tag apart) or as CASE says it must be,
# and nothing of ours is left beside it. CASE says where the road is left:
#   backup_add, backup_intra, backup_inter, backup_invert
#                Cancel at the backup question of Add, Intra-curve,
#                Inter-curve and Invert-xy;
#   listprint    Cancel in the listing's print dialog, then No to going on:
#                nothing is printed;
#   resultfont   Cancel at the listing's result font dialog: the listing
#                goes on with the proposed font;
#   comments     the close box of a new set's comment question, then Yes:
#                the set is saved whole and the program ends;
#   fractal      the close box of a fractal's end-of-plot question, then Yes:
#                no bitmap is left beside its model;
#   tablesize    the close box of the regression's table-size question;
#   insertx      the close box of Add's insertion abscissa;
#   intrasecond  the close box of Intra-curve's formula at the second
#                curve: the first curve is not processed either;
#   griddates    Cancel at the dates question of a set the grid makes, then
#                No to entering it again: nothing of the set is left;
#   forecast     Cancel at the regression forecast's value, then No to
#                entering it again: the count is asked again, and its close
#                box, No, then Yes to giving up the other curve end the
#                module;
#   entrysave    Cancel at the save dialog of a set to be typed in (file
#                option S) after a set was opened, then No to choosing
#                again: the plot ends with no set made.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DMKXY=<quorel_mkxy>
#         -DWORK=<empty folder> -DCASE=<case> -DLANG=A|F -P leaving.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})
quorel_menus(${LANG})
quorel_start_lines(starting)
quorel_open_lines(opening ${data} LANG ${LANG})
set(models ${WORK}/drives/c/temp/z312)

# The item of the English menu (first) or the French one (second).
macro(item var english french)
  if(LANG STREQUAL "F")
    set(${var} ${french})
  else()
    set(${var} ${english})
  endif()
endmacro()

# The main window back, then File > Quit.
set(back "wait Feuille2\nclick Feuille2.${quit}\n")
# No to "leave the program ?" after a close box.
set(stay "box no\n${back}")
set(expected ${DEMO})

if(CASE STREQUAL "backup_add")
  set(road "${opening}click Feuille2.${add}
# the explanation, message 344, the data set in use kept, the backup
click Feuille3.Commande1
box ok
box yes
box cancel
${back}")
elseif(CASE STREQUAL "backup_intra")
  item(menu mnumonocourb1 mnumonocourb)
  set(road "${opening}click Feuille2.${menu}
# the explanation, message 344, the data set in use kept, the backup
box ok
box ok
box yes
box cancel
${back}")
elseif(CASE STREQUAL "backup_inter")
  item(menu mnumulticourb1 mnumulticourb)
  set(road "${opening}click Feuille2.${menu}
# the explanation, message 344, the data set in use kept, the backup
box ok
box ok
box yes
box cancel
${back}")
elseif(CASE STREQUAL "backup_invert")
  item(menu mnurev1 mnurev)
  set(road "${opening}click Feuille2.${menu}
# the explanation, message 344, the data set in use kept, the backup
box ok
box ok
box yes
box cancel
${back}")
elseif(CASE STREQUAL "listprint" OR CASE STREQUAL "resultfont")
  # The set of the listing's paper run: two curves, one with a long name.
  set(data ${WORK}/named.xy)
  quorel_mkxy("title Two curves, one long name
curve A curve whose name has forty characters
1 1
2 4
3 9
curve short
1 2
2 3
" ${data})
  set(expected ${WORK}/named.orig)
  file(COPY_FILE ${data} ${expected})
  item(list mnuliste1 mnuliste)
  set(font "")
  if(CASE STREQUAL "resultfont")
    # No stored user font: the listing asks for one, and its Cancel keeps
    # the proposed one.
    file(WRITE ${WORK}/config/quorel/settings "")
    set(font "dialog cancel\n")
  endif()
  set(road "${starting}${language}click Feuille2.${list}
${font}# the kinds of files, the data set, not only the general data
box ok
dialog ${data}
click Feuille3.Commande1
# the general data, the curves, the weights
wait Feuille3
click Feuille3.Commande1
wait Feuille3
")
  if(CASE STREQUAL "listprint")
    string(APPEND road "# printing asked and confirmed at the curves' pause
click Feuille3.Commande4
click Feuille3.Commande1
click Feuille3.Commande1
# no ranges: every point; the names, the comments, the end of the data
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille3.Commande1
click Feuille3.Commande1
# the print dialog cancelled, and no second try
dialog cancel
box no
${back}")
  else()
    string(APPEND road "close Feuille3\n${stay}")
  endif()
elseif(CASE STREQUAL "comments")
  quorel_work()
  set(data ${WORK}/parabola.xy)
  set(expected "")
  item(define defequat2 defequat1)
  set(road "${starting}${language}click Feuille2.${define}
dialog ${WORK}/parabola
type feuille13.Text2 1
click feuille13.commande1
type feuille13.Text2 17
click feuille13.commande1
type feuille13.Text2 -2
click feuille13.commande1
type feuille13.Text2 0.25
click feuille13.commande1
type Feuille3.Texte2 2
click Feuille3.Commande1
type Feuille3.Texte2 0
click Feuille3.Commande1
type Feuille3.Texte2 0
click Feuille3.Commande1
type Feuille3.Texte2 0
click Feuille3.Commande1
type Feuille3.Texte2 1
click Feuille3.Commande1
type Feuille3.Texte2 1
click Feuille3.Commande1
box yes
click Feuille3.Commande1
input 3
input 3
input 80
input 25
input Parabola
# the comment question closed, and the program left
close Feuille3
box yes
")
elseif(CASE STREQUAL "fractal")
  quorel_view_lines(view)
  if(LANG STREQUAL "F")
    string(REPLACE "mnusuitcomp2" "mnusuitcomp1" view "${view}")
  endif()
  item(plotitem mnuquore mnuquore1)
  set(road "${starting}${language}${view}click Feuille2.${plotitem}
wait Feuille1
click Feuille1.Image1
type Feuille3.Texte2 m
click Feuille3.Commande1
click Feuille7.Commande1
wait Feuille1(1)
mouse Feuille1(1).Image1 down 6000 6000
mouse Feuille1(1).Image1 up 6000 6000
box ok
# the end-of-plot question closed, and the program left
close Feuille3
box yes
")
elseif(CASE STREQUAL "tablesize")
  item(regress regress21 regress2)
  set(road "${starting}${language}click Feuille2.${regress}
# 886, then 103: an existing file
box ok
box yes
dialog ${data}
# the tables' notice, the sizes notice, the size question closed
box ok
box ok
close feuille13
${stay}")
elseif(CASE STREQUAL "insertx")
  set(road "${opening}click Feuille2.${add}
# the explanation, message 344, the data set in use kept, no backup
click Feuille3.Commande1
box ok
box yes
box no
# choice 2, an insertion; the automatic positioning; curve 1
type Feuille3.Texte2 2
click Feuille3.Commande1
click Feuille3.Commande1
type Feuille3.Texte2 1
click Feuille3.Commande1
# the abscissa's input box closed
close feuille13
${stay}")
elseif(CASE STREQUAL "intrasecond")
  item(menu mnumonocourb1 mnumonocourb)
  set(road "${opening}click Feuille2.${menu}
# the explanation, message 344, the data set in use kept, no backup, no
# currency mode, the help's notice
box ok
box ok
box yes
box no
box no
box ok
# curve 1: * 2 on y
type feuille13.Text2 1
click feuille13.commande1
type feuille13.Text2 3
click feuille13.commande1
box yes
box yes
type feuille13.Text2 2
click feuille13.commande1
box no
box yes
type feuille13.Text2 y
click feuille13.commande1
# curve 2: the formula of curve 1 not taken over, the first step's box
# closed
box no
close feuille13
${stay}")
elseif(CASE STREQUAL "griddates")
  set(data ${WORK}/fresh.xy)
  set(expected "")
  item(visual mnuvisual1 mnuvisual)
  set(road "${starting}${language}click Feuille2.${visual}
# message 344, a new file, message 424
box ok
box no
dialog ${data}
box yes
box ok
# the dates question cancelled, and no second try
click feuille13.commande2
box no
${back}")
elseif(CASE STREQUAL "forecast")
  item(regress regress21 regress2)
  set(road "${starting}${language}click Feuille2.${regress}
# 886, then 103: an existing file
box ok
box yes
dialog ${data}
# the tables' notice, the sizes notice and the size
box ok
box ok
type feuille13.Text2 100
click feuille13.commande1
box ok
# the first curve's scatter, its adjusted plot and its tests
wait Feuille1
click Feuille1.Commande1
wait Feuille1
click Feuille1.Commande1
type feuille13.Text2 5
click feuille13.commande1
wait Feuille1
click Feuille1.Commande1
# 258 yes, a point forecast of one value
box yes
type feuille13.Text2 1
click feuille13.commande1
type feuille13.Text2 1
click feuille13.commande1
# the value cancelled, and no second try: back to the count
click feuille13.commande2
box no
# the count's close box, staying in the program, the other curve given up
close feuille13
box no
box yes
${back}")
elseif(CASE STREQUAL "entrysave")
  set(road "${opening}click Feuille2.${plot}
wait Feuille1
click Feuille1.Image1
# the file option: a new set, typed in and saved
wait Feuille3
type Feuille3.Texte2 s
click Feuille3.Commande1
dialog cancel
# message 9, no file chosen: No ends the plot
box no
${back}")
else()
  message(FATAL_ERROR "no case ${CASE}")
endif()

file(WRITE ${WORK}/script.txt "${road}")
quorel_run(${WORK}/script.txt ASWRITTEN TIMEOUT 60)

if(NOT expected STREQUAL "")
  expect_same_past_tag("the data set" ${expected} ${data})
endif()
get_filename_component(title ${data} NAME_WE)
expect_no_members(${title})
expect_no_working(${WORK})

if(CASE STREQUAL "listprint")
  # The PDF printer's document.
  if(EXISTS ${WORK}/home/Documents/quorel.pdf)
    message(FATAL_ERROR "the cancelled listing was printed")
  endif()
elseif(CASE STREQUAL "comments")
  # 101 + 2 + 62 + 2 + 17 points of 30 + 2 + 2 + 25 comments of 82 + 2 bytes.
  expect_size("the saved set" ${data} 2733)
elseif(CASE STREQUAL "griddates")
  file(GLOB left ${WORK}/fresh*)
  if(left)
    message(FATAL_ERROR "left of the cancelled new set: ${left}")
  endif()
elseif(CASE STREQUAL "entrysave")
  file(GLOB made ${WORK}/drives/c/*.xy ${WORK}/drives/c/*/*.xy)
  list(REMOVE_ITEM made ${data})
  if(made)
    message(FATAL_ERROR "a set was made by the cancelled entry: ${made}")
  endif()
elseif(CASE STREQUAL "fractal")
  file(GLOB bitmaps ${models}/*.bmp ${models}/*.BMP)
  if(bitmaps)
    message(FATAL_ERROR "a bitmap is left beside the models: ${bitmaps}")
  endif()
endif()
