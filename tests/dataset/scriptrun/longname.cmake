# A set whose file name is as long as a name may be (250 characters with
# accents: 254 bytes), through the main window's menus in English (LANG=A)
# or in French (LANG=F), on a copy of the demonstration set: opened, its
# title changed with the modification program and written, then the
# program quits with no fault box on the way. A working file that a killed
# run left under the folder's short working name goes with the opening.
# The set must then hold the new title and be whole, with nothing of ours
# beside it.
#
#   cmake -DQUOREL=<program> -DCHECKXY=<quorel_checkxy> -DDEMO=<demo .xy>
#         -DWORK=<empty folder> -DLANG=A|F -P longname.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_menus(${LANG})
quorel_work()
string(REPEAT "é" 4 accents)
string(REPEAT "a" 243 letters)
set(title "${accents}${letters}")
set(data "${WORK}/${title}.xy")
configure_file(${DEMO} ${data} COPYONLY)
file(WRITE ${WORK}/.quorel-Ab12Cd "what a killed rewrite left")

set(newtitle "Kept under a long name")
quorel_open_lines(opening ${data} LANG ${LANG})
quorel_edit_lines(edit)
quorel_param_lines(retitle 22 "${newtitle}")
file(WRITE ${WORK}/script.txt "${opening}${edit}${retitle}click Feuille2.${quit}\n")
quorel_run(${WORK}/script.txt ASWRITTEN)

expect_title("the data file" ${data} "${newtitle}")
expect_whole("the set" ${data})
expect_no_working(${WORK})
expect_no_members(${title})
