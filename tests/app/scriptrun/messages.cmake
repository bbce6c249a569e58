# The messages that quote the program's variables, through the program's
# menus in one language (LANG "eng" or "fra", stored as key 2), with a
# network share stored as the data folder (key 0) and a user font (key 8):
#   - the regression by classes: its file choice asks message 954, which
#     names the share; its lower-limit question (message 964) shows the x
#     bounds of the set, 0 and 20; its result pages take the user font
#     without asking for one;
#   - the Julia/Mandelbrot options asking for a stored model where there is
#     none: message 1053 names the model files' extension and the work folder.
# Each text is saved as the window showed it and checked for the values.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DLANG=<eng|fra> -DWORK=<empty folder> -P messages.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()

# The English items end in 1, the French ones do not.
if(LANG STREQUAL "eng")
  set(tree 1)
else()
  set(tree "")
endif()
file(WRITE ${WORK}/config/quorel/settings
  "0=0,\\\\\\\\SERVER\\\\SHARE\n2=0,${LANG}\n8=0,Arial-8-normal\n")

quorel_class_set(${WORK}/set.xy)
# the result pages take the user font: no font is asked for
quorel_regclass_lines(classes ${WORK}/tests.txt)

quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}# the regression by classes: 265, then 103 (an existing file), then the
# file choice: 954, the stored folder is a share; No takes the default one
click Feuille2.regclass${tree}
box ok
box yes
wait messagef
text messagef ${WORK}/m954.txt
box no
dialog ${WORK}/set.xy
# 964: the two pages of introduction, then the lower-limit question
click Feuille3.Commande1
click Feuille3.Commande1
wait Feuille3
text Feuille3.RichText1p ${WORK}/m964.txt
${classes}# 1053: a stored model asked for, none in the work folder
click Feuille2.mnufractal${tree}
click rboxr.Check1(0)
click rboxr.commande1
wait messagef
text messagef ${WORK}/m1053.txt
box ok
wait Feuille2
click Feuille2.mnuquit${tree}
")

quorel_run(${WORK}/script.txt TIMEOUT 90)

# A box's lines are wrapped as shown, so each value is looked for alone;
# the prompt's pane holds its text whole.
expect_texts("message 954" ${WORK}/m954.txt "\\\\SERVER\\SHARE")
expect_texts("message 1053" ${WORK}/m1053.txt ".bmc" "c:\\temp\\z312")
if(LANG STREQUAL "eng")
  expect_texts("message 964" ${WORK}/m964.txt "The values x spread from :0 to: 20. ")
else()
  expect_texts("message 964" ${WORK}/m964.txt "les valeurs x s'étendent de :0 à : 20. ")
endif()
file(SIZE ${WORK}/tests.txt printed)
if(printed LESS 100)
  message(FATAL_ERROR "the result page of the tests holds ${printed} bytes")
endif()
