# The line-script command on lines files of many layers, through the
# program's menus: a file whose three lines follow 40,000 layer markers, each
# naming a layer of its own, is refused at once with the limit and its count
# (in English and in French), and a file of 32,000 such markers, within the
# limit, is read and its script written, each within 6 seconds of the
# program's processor time.
#
#   cmake -DQUOREL=<program> -DWORK=<empty folder> -P manylayers.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
set(ok "click Feuille3.Commande1")

# A lines file of three lines after <markers> markers of layers of their own
# (blocks of ten markers repeated).
function(layers_file path markers)
  set(header "**\n* From : Vemo-Quorel\n* many layers\n*\n*\n*\n*\n*\n*\n*\n**\nUnit=mm\nNblines=3\nDiagonal=0 ; cut-off\nModel=develop\nType=lines\nCamera=\n\n**\n")
  math(EXPR blocks "${markers} / 10")
  set(text "")
  foreach(b RANGE 1 ${blocks})
    string(APPEND text "$$b${b}-0\n$$b${b}-1\n$$b${b}-2\n$$b${b}-3\n$$b${b}-4\n$$b${b}-5\n$$b${b}-6\n$$b${b}-7\n$$b${b}-8\n$$b${b}-9\n")
  endforeach()
  file(WRITE ${path} "${header}${text}0:0&10:0\n1:5&9:6\n2:10&6:12\n")
endfunction()

# The lines of the command up to its source read from <file>.
function(command_lines var lang file)
  quorel_menus(${lang})
  if(lang STREQUAL "F")
    set(menu genercase)
  else()
    set(menu genercase1)
  endif()
  quorel_start_lines(starting)
  set(${var} "${starting}${language}click Feuille2.${menu}
# the number of lines: the file's header gives it
type Feuille3.Texte2 0
${ok}
# the source: an empty answer chooses a file
${ok}
dialog ${file}
" PARENT_SCOPE)
endfunction()

foreach(lang E F)
  quorel_menus(${lang})
  quorel_work(FOLDERS drawings out)
  layers_file(${WORK}/drawings/toomany.txt 40000)
  command_lines(refused ${lang} ${WORK}/drawings/toomany.txt)
  file(WRITE ${WORK}/script.txt
"${refused}text messagef ${WORK}/told.txt
box ok
wait Feuille2
click Feuille2.${quit}
")
  quorel_run(${WORK}/script.txt ASWRITTEN CPU 6)
  if(lang STREQUAL "F")
    set(told "Ce fichier de lignes nomme 40000 calques ; un dessin en contient au plus 32767.")
  else()
    set(told "This lines file names 40000 layers; a drawing holds at most 32767.")
  endif()
  expect_texts("the box of too many layers (${lang})" ${WORK}/told.txt "${told}")
endforeach()

quorel_work(FOLDERS drawings out)
layers_file(${WORK}/drawings/within.txt 32000)
command_lines(reading E ${WORK}/drawings/within.txt)
file(WRITE ${WORK}/script.txt
"${reading}# no border
${ok}
wait Feuille3
text Feuille1.Image1 ${WORK}/console.txt
# no link
${ok}
# the output script
${ok}
dialog ${WORK}/out/within.qs
# message 1193: the script's path
box ok
# no data set
type Feuille3.Texte2 n
${ok}
wait Feuille2
click Feuille2.mnuquit1
")
# At most 6 seconds of the program's own work: the names searched one by
# one and their table grown by one at a time took half a minute.
quorel_run(${WORK}/script.txt ASWRITTEN CPU 6)
expect_texts("the console" ${WORK}/console.txt "equation 3 : y=0.5* x + 9")
# The last marker's layer, the 32,000th, holds the three lines.
expect_texts("the script" ${WORK}/out/within.qs "function output_l1_c32000() {
doc.addLayer('edges_c32000',bluepen);
doc.setActiveLayer('edges_c32000');
var pta1, ptb1;")
