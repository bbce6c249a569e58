# The consistency check run end to end: the menu item, a copy of the
# histogram data set, every page and question answered, the pages' texts
# saved with one picture, the end prompt, then the program quits. The pages
# hold the lines of every check, and the file is the copy's apart from its
# state tag.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DDEMO=<demo .xy>
#         -DWORK=<empty folder> -P detection.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})

quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.mnudetect1
# the introduction, the data set, no backup
text Feuille1.Image1 ${WORK}/page0.txt
click Feuille1.commande1
dialog ${data}
box no
# the counts of curves, of points, the numbers of the point records
text Feuille1.Image1 ${WORK}/page1.txt
click Feuille1.commande1
text Feuille1.Image1 ${WORK}/page2.txt
click Feuille1.commande1
text Feuille1.Image1 ${WORK}/page3.txt
click Feuille1.commande1
# the abscissae (the set has no weights: no page of theirs)
text Feuille1.Image1 ${WORK}/page4.txt
click Feuille1.commande1
# the zones of the names, the comments and the tunings, each confirmed by
# an empty answer (the zone's window goes before its page)
click Feuille3.Commande1
idle
text Feuille1.Image1 ${WORK}/page6.txt
click Feuille1.commande1
click Feuille3.Commande1
idle
text Feuille1.Image1 ${WORK}/page7.txt
click Feuille1.commande1
click Feuille3.Commande1
idle
text Feuille1.Image1 ${WORK}/page8.txt
snap Feuille1.Image1 ${WORK}/page8.png
click Feuille1.commande1
# the end prompt
click Feuille3.Commande1
click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt ASWRITTEN)

# Each page holds its check's lines.
expect_texts("page 0" ${WORK}/page0.txt "You are in the detection module")
expect_texts("page 1" ${WORK}/page1.txt "1) This procedure checks the coherence between the number of curves")
expect_texts("page 2" ${WORK}/page2.txt "coherence between number of records in file 1 and files 2 and 3")
expect_texts("page 3" ${WORK}/page3.txt "3) this procedure checks coherence of indicators" "nothing")
expect_texts("page 4" ${WORK}/page4.txt "4) This procedure checks that values on 'ox' axis are in increasing order")
expect_texts("page 6" ${WORK}/page6.txt "6) This procedure checks the content of the area of the non numerical variable in the data file")
expect_texts("page 7" ${WORK}/page7.txt "7) This procedure checks the content of the comments area in the data file"
  "content checked by user")
expect_texts("page 8" ${WORK}/page8.txt "8) This procedure checks the content of the tuningss area in the data file")
# The page as shown holds its lines: black titles and light green findings
# on the white page (not a page the showing cleared).
expect_colours("page 8" ${WORK}/page8.png ffffff 000000 00ff00)

# The file as the copy, past its 5-character state tag.
expect_same_past_tag("the data file" ${DEMO} ${data})
