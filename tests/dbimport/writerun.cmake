# A CSV table of two curves imported through the criteria form to the end:
# Import, type 11, the fixture, the radical confirmed; curve 1 takes price as
# x and qty as y over records 1 to 6, curve 2 the same fields over records 2
# to 5; "finselect", the target folder, no dates, the writer's questions with
# their defaults but the title, then Plot on the new set, which is the set in
# use: both curves must show inside the frame with their default names, and
# the set must stand in the target folder with no staging folder or member
# left once the program has quit.
# Run with -DQUOREL=<program> -DPIXELS=<pixel checker> -DWORK=<dir>.
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/importscript.cmake)
import_work(CSV "${import_sixrecords}")
set(out ${WORK}/out)
# What an import killed part-way left in the target folder: its staging
# folder, which the next import into that folder removes.
file(WRITE ${out}/.quorel-import-Ab12Cd/fixture.xy "what a killed import left")

# One curve: the range, x on the field shown, then y on the next one.
function(curve first last)
  string(APPEND lines "click Feuille4.sélectionner
type Feuille4.Texte1 ${first}
click Feuille4.Commande1
type Feuille4.Texte1 ${last}
click Feuille4.Commande1
type Feuille4.Texte1 x
click Feuille4.Commande1
click Feuille4.suivant
click Feuille4.sélectionner
type Feuille4.Texte1 y
click Feuille4.Commande1
")
  set(lines "${lines}" PARENT_SCOPE)
endfunction()

import_opening(11)
string(APPEND lines "dialog ${WORK}/fixture.csv
click Feuille4.Commande1
# field 2, price
click Feuille4.suivant
")
curve(1 6)
string(APPEND lines "# back from qty to price
click Feuille4.précédent
")
curve(2 5)
string(APPEND lines "click Feuille4.finselect
type feuille13.Text2 ${out}
click feuille13.commande1
# the abscissae are no dates; message 461
type Feuille4.Texte1 n
click Feuille4.Commande1
box ok
")
writer_lines(Feuille4 6 "imported pairs" 3)
append_plot()
run_import()

# The set, named after the table's file, alone in its folder.
expect_alone(${out} fixture.xy)

expect_two_curves("imported pairs")
