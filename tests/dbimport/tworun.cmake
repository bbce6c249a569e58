# Two criteria on two fields through the criteria form, imported to the end:
# Import, type 11, the CSV fixture, the radical confirmed; price (records 1
# to 6) as x of curve 1 and as the primary key, the criterion price > 5,
# Yes to another criterion, a move to qty and there the criterion qty <= 3,
# no third one;
# qty as y, "finselect", the writer's questions with their defaults; then
# the new set shown in the grid. Only the records that meet both criteria,
# "price>5 and qty<=3", are its points.
# With -DLANGUAGE=fr the program runs in French.
# Run with -DQUOREL=<program> -DWORK=<dir> [-DLANGUAGE=fr].
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/importscript.cmake)
import_work(CSV "name,price,qty\napple,6,2\npear,7,5\nplum,8,3\nfig,2,1\nkiwi,9,4\nlime,3,3\n")
set(out ${WORK}/out)
set(question "Is there another criterium to add ?")
if(LANGUAGE STREQUAL "fr")
  file(WRITE ${WORK}/settings "2=0,fra\n")
  set(question "-a-t-il un autre critère à ajouter ?")
endif()
import_opening(11)
string(APPEND lines "dialog ${WORK}/fixture.csv
click Feuille4.Commande1
# price as x of curve 1, over every record
click Feuille4.suivant
click Feuille4.sélectionner
click Feuille4.Commande1
click Feuille4.Commande1
type Feuille4.Texte1 x
click Feuille4.Commande1
# the prices, all different, as the primary key of the finds
click Feuille4.cleprim
box ok
# price > 5
click Feuille4.critère
type Feuille4.Texte1 2
click Feuille4.Commande1
type Feuille4.Texte1 5
click Feuille4.Commande1
text Feuille4.Image1 ${WORK}/more.txt
type Feuille4.Texte1 o
click Feuille4.Commande1
# another criterion, on the next field: qty <= 3
text Feuille4.Image1 ${WORK}/again.txt
click Feuille4.suivant
text Feuille4.Image1 ${WORK}/moved.txt
click Feuille4.critère
type Feuille4.Texte1 5
click Feuille4.Commande1
type Feuille4.Texte1 3
click Feuille4.Commande1
type Feuille4.Texte1 n
click Feuille4.Commande1
text Feuille4.Image1 ${WORK}/closing.txt
# qty as y
click Feuille4.sélectionner
type Feuille4.Texte1 y
click Feuille4.Commande1
click Feuille4.finselect
type feuille13.Text2 ${out}
click feuille13.commande1
# the finds may take a while
box ok
# the abscissae are no dates; message 461
type Feuille4.Texte1 n
click Feuille4.Commande1
text Feuille4.Image1 ${WORK}/dates.txt
")
writer_lines(Feuille4 6 "two criteria" 1)
append_grid()
run_import()

expect_two_criteria("${question}" "price>5" "price>5 and qty<=3")
