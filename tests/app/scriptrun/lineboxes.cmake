# The one-line boxes that the program or the user fills with long numbers,
# on a small screen in English (LANG A) or French (LANG F): each shows its
# whole number, in a smaller font where its own is too wide for the box. The
# multiple conversions (the largest whole number in decimal, hexadecimal,
# octal and binary), the view of the complex sequences (a zoomed window's
# bounds with their fifteen figures) and the bellows (its twelve values and
# the rib steps of three folds), and the options dialog of a plot (the
# highest turbo level and a spacing of curve names). A box that shows part of its number only by
# scrolling is said "scrolls" on its geometry line.
#
#   cmake -DQUOREL=<program> -DLANG=<A|F> -DSCREEN=<W>x<H> -DWORK=<empty folder> -P lineboxes.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${CMAKE_CURRENT_LIST_DIR}/../../../data/demo/growth.xy)
quorel_screen_env(screen_env ${SCREEN})
if(LANG STREQUAL "F")
  quorel_menus(F)
else()
  quorel_menus(E)
endif()
if(LANG STREQUAL "F")
  file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")
  set(conversions testbin3)
  set(sequences mnusuitcomp1)
  set(bellows belapp)
  set(quit mnuquit)
else()
  set(conversions testbin31)
  set(sequences mnusuitcomp2)
  set(bellows belapp1)
  set(quit mnuquit1)
endif()

set(values "")
set(i 0)
foreach(value 1500.25 1.5 1000.75 140 120 3.125 2 5 200 210 10.5 20)
  math(EXPR i "${i} + 1")
  string(APPEND values "type bboxb.Text2(${i}) ${value}\n")
endforeach()

quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt "${starting}click Feuille2.${conversions}
wait cboxc
type cboxc.Text1 2147483647
geometry cboxc ${WORK}/conversions.txt
text cboxc.Text4 ${WORK}/binary.txt
snap cboxc ${WORK}/conversions.png
click cboxc.Command1
wait Feuille2
click Feuille2.${sequences}
wait fboxf
type fboxf.Text1 -0.745312500000001
type fboxf.Text2 -0.742187499999999
type fboxf.Text3 0.112304687500001
type fboxf.Text4 0.115234374999999
geometry fboxf ${WORK}/sequences.txt
snap fboxf ${WORK}/sequences.png
click fboxf.commande3
wait Feuille2
click Feuille2.${bellows}
wait bboxb
type bboxb.Text1 k45
${values}type bboxb.Text3 10 20 20
type bboxb.Text4 12 18 25
geometry bboxb ${WORK}/bellows.txt
snap bboxb ${WORK}/bellows.png
click bboxb.commande2
wait Feuille2
click Feuille2.${open}
dialog ${data}
wait Feuille2
click Feuille2.${plot}
wait Feuille1
click Feuille1.Image1
wait Feuille3
type Feuille3.Texte2 ${read}
click Feuille3.Commande1
box yes
# the variation offer, message 171 (no tuning) and the polar offer
dialog 0
box ok
box no
wait Feuille7
type Feuille7.perftext 100
type Feuille7.interspbox 20-20
geometry Feuille7 ${WORK}/options.txt
snap Feuille7 ${WORK}/options.png
click Feuille7.Commande2
wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt TIMEOUT 120 ENV ${screen_env})

expect_texts("the binary conversion" ${WORK}/binary.txt "1111111111111111111111111111111")
# Every box of each window is on its geometry line, and none scrolls.
foreach(check "conversions;Text1;Text2;Text3;Text4"
              "sequences;Text1;Text2;Text3;Text4"
              "bellows;Text1;Text2;Text3;Text4"
              "options;perftext;interspbox")
  list(GET check 0 file)
  list(REMOVE_AT check 0)
  file(STRINGS ${WORK}/${file}.txt lines)
  foreach(box IN LISTS check)
    set(found 0)
    foreach(line IN LISTS lines)
      if(line MATCHES "^control ${box}[ (]")
        set(found 1)
        if(line MATCHES " scrolls$")
          message(FATAL_ERROR "${file}: a box does not show its whole number: ${line}")
        endif()
      endif()
    endforeach()
    if(NOT found)
      message(FATAL_ERROR "${file}: no line for the box ${box}")
    endif()
  endforeach()
endforeach()
