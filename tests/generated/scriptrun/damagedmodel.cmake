# A damaged fractal model file, through the menus: a Mandelbrot view drawn
# by the companion's renderer writes model 0 and its parameter file, which
# the script then spoils with a line that saves a file (KIND short: the
# main window's printed texts, none, so the file is shorter than its
# parameters; KIND picture: the main window's picture, bytes where
# numbers belong). The Plot of the model in memory ("m") must say that the
# file is damaged and name it, in the user's language (LANG F switches to
# French before the plot), then give the main window back.
#
#   cmake -DQUOREL=<program> -DWORK=<empty folder> -DLANG=A|F -DKIND=short|picture
#         -P damagedmodel.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
set(models ${WORK}/drives/c/temp/z312)
if("${KIND}" STREQUAL "short")
  set(spoil "text Feuille2 ${models}/mdl0.txt")
  set(english "Input past end of file")
  set(french "L'entrée dépasse la fin de fichier")
else()
  set(spoil "snap Feuille2 ${models}/mdl0.txt")
  set(english "Type mismatch")
  set(french "Incompatibilité de type")
endif()

quorel_view_lines(mandelbrot)
quorel_start_lines(starting)
quorel_menus(${LANG})
file(WRITE ${WORK}/script.txt
"${starting}${mandelbrot}# the model's parameter file spoilt
${spoil}
${language}click Feuille2.${plot}
wait Feuille1
click Feuille1.Image1
# the file option: the model in memory
type Feuille3.Texte2 m
click Feuille3.Commande1
text messagef ${WORK}/box.txt
box ok
wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt ASWRITTEN)

if("${LANG}" STREQUAL "F")
  set(told "${french}" "Le fichier ${models}/mdl0.txt est endommagé.")
else()
  set(told "${english}" "The file ${models}/mdl0.txt is damaged.")
endif()
# The box's lines as shown, compared without the blanks where they wrap.
file(READ ${WORK}/box.txt said)
string(REGEX REPLACE "[ \n]" "" joined "${said}")
foreach(text ${told})
  string(REGEX REPLACE "[ \n]" "" text "${text}")
  string(FIND "${joined}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the box does not say \"${text}\":\n${said}")
  endif()
endforeach()
