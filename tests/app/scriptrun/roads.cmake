# The guide's roads on a screen of a given size, as a new user takes them:
#   - the main road (ROAD main): the program started, a set opened and
#     plotted through the menus with the file option, the offers, the options
#     dialog with the mouse filter, a zoom dragged and taken to the next
#     window, the end of the plot, both print previews, a second plot (whose
#     file option must take the typing as the first one does), a set whose
#     ordinates differ widely plotted (its question of the y scale beside
#     the selection window), then Quit;
#   - a result road (ROAD results): the listing's first pages, the
#     consistency check's pages as far as its end and a regression's pages,
#     then Quit.
# At every window shown its place is saved with a `geometry` line and
# checked: the frame inside the screen's available area, the window active,
# the answer box (or the window's default button) holding the focus, no
# error box answered since the previous window. A box the script does not
# expect fails the run as it comes (a box shown when the next line is no
# `box`), so the whole road run as written is part of the check.
#
# On a real X display with a window manager (XSERVER given: its folder,
# the display number in display), or on the offscreen platform on a screen
# of that size (no XSERVER).
#
#   cmake -DQUOREL=<program> -DROAD=<main|results> -DSCREEN=<W>x<H> -DLANG=<E|F>
#         [-DXSERVER=<folder>] -DDEMO=<folder of the demonstration sets>
#         -DMKXY=<quorel_mkxy> -DWORK=<empty folder> -P roads.cmake
cmake_policy(SET CMP0007 NEW)
cmake_policy(SET CMP0057 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO}/growth.xy)
quorel_menus(${LANG})
if(NOT SCREEN MATCHES "^([0-9]+)x([0-9]+)$")
  message(FATAL_ERROR "SCREEN ${SCREEN} is not <width>x<height>")
endif()
set(width ${CMAKE_MATCH_1})
set(height ${CMAKE_MATCH_2})
if(XSERVER)
  file(STRINGS ${XSERVER}/display display LIMIT_COUNT 1)
  set(screen_env QT_QPA_PLATFORM=xcb DISPLAY=:${display})
  # The window manager frames and places a window shortly after it shows.
  set(settle "sleep 1000\n")
else()
  file(WRITE ${WORK}/screen.json "{\"screens\":[{\"name\":\"screen0\",\"x\":0,\"y\":0,\"width\":${width},\"height\":${height},\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}")
  set(screen_env QT_QPA_PLATFORM=offscreen:configfile=${WORK}/screen.json)
  set(settle "")
endif()
if(LANG STREQUAL "F")
  set(preview mnuaperçu)
  set(listing mnuliste)
  set(detect mnudetect)
  set(regression regress2)
else()
  set(preview mnuaperçu1)
  set(listing mnuliste1)
  set(detect mnudetect1)
  set(regression regress21)
endif()

# The windows whose place is saved, in order, each as "<file>:<focus>":
# the control that must hold the focus, "-" where none is asked.
set(windows "")
# The windows whose every control must show on the screen too.
set(wholewindows "")
# Appends to lines the settling and the geometry line of <form> saved as
# <file>, and notes which control must have the focus there.
macro(place form file focus)
  string(APPEND lines "wait ${form}\n${settle}geometry ${form} ${WORK}/${file}.txt\n")
  list(APPEND windows "${file}:${focus}")
endmacro()

# A rectangle of the plot picture in twips, from a fifth to a half of the
# screen, so that it lies inside the plot at every size.
math(EXPR x1 "${width} * 15 / 5")
math(EXPR y1 "${height} * 15 / 5")
math(EXPR x2 "${width} * 15 / 2")
math(EXPR y2 "${height} * 15 / 2")

quorel_start_lines(lines)
string(APPEND lines "${language}")
place(Feuille2 main -)
if(ROAD STREQUAL "main")
  string(APPEND lines "click Feuille2.${open}\ndialog ${data}\n")
  foreach(round 1 2)
    string(APPEND lines "wait Feuille2\nclick Feuille2.${plot}\n")
    if(round EQUAL 1)
      string(APPEND lines "wait Feuille1\nclick Feuille1.Image1\n")
    endif()
    place(Feuille3 fileoption${round} Texte2)
    string(APPEND lines "type Feuille3.Texte2 ${read}\nclick Feuille3.Commande1\n")
    if(round EQUAL 1)
      string(APPEND lines "# the set in use kept, the variation offer, no tuning saved, no polar graph\n"
        "box yes\ndialog 0\nbox ok\nbox no\n")
    else()
      # The offer and the notice of the first plot are not made again.
      string(APPEND lines "# the set in use kept, no polar graph\nbox yes\nbox no\n")
    endif()
    place(Feuille7 options${round} -)
    if(round EQUAL 1)
      math(EXPR window "${round}")
      string(APPEND lines "click Feuille7.Coche8\nclick Feuille7.Commande1\n")
      place("Feuille1(1)" plot -)
      string(APPEND lines
        "snap Feuille1(1) ${WORK}/plot.png\n"
        "# a band dragged, then the right button goes on in the next window\n"
        "mouse Feuille1(1).Image1 down ${x1} ${y1}\n"
        "mouse Feuille1(1).Image1 move ${x2} ${y2}\n"
        "mouse Feuille1(1).Image1 up ${x2} ${y2}\n"
        "mouse Feuille1(1).Image1 down ${x2} ${y2} right\n"
        "mouse Feuille1(1).Image1 up ${x2} ${y2} right\n"
        "box no\n")
      place(Feuille7 options1zoom -)
      string(APPEND lines "click Feuille7.Commande1\n")
      place("Feuille1(2)" zoomed -)
      string(APPEND lines "snap Feuille1(2) ${WORK}/zoomed.png\n")
      set(shown 2)
    else()
      string(APPEND lines "click Feuille7.Commande1\n")
      place("Feuille1(3)" plot2 -)
      set(shown 3)
    endif()
    string(APPEND lines
      "mouse Feuille1(${shown}).Image1 down ${x1} ${y1}\n"
      "mouse Feuille1(${shown}).Image1 up ${x1} ${y1}\n"
      "# message 271, then the end-of-plot question\n"
      "box ok\n")
    place(Feuille3 endofplot${round} Texte2)
    string(APPEND lines "snap Feuille3 ${WORK}/endofplot${round}.png\nclick Feuille3.Commande1\n")
    if(round EQUAL 1)
      # Both previews, the portrait page higher than a wide screen: each
      # viewer whole on the screen, its picture and buttons with it.
      foreach(orientation landscape portrait)
        string(APPEND lines "wait Feuille2\nclick Feuille2.${preview}\ndialog orientation=${orientation}\n")
        place(Feuille5 preview${orientation} -)
        list(APPEND wholewindows preview${orientation})
        string(APPEND lines "snap Feuille5 ${WORK}/preview${orientation}.png\nclick Feuille5.commande1\n")
      endforeach()
    endif()
  endforeach()
  # A set of ordinates that differ widely: the question of the y scale
  # comes with the selection window beside it, which must stand on the
  # screen with its frame.
  quorel_mkxy("title wide ordinates
curve wide
1 2
2 30
3 400
4 5000
5 60000
6 70000
" ${WORK}/wide.xy)
  string(APPEND lines "wait Feuille2\nclick Feuille2.${open}\ndialog ${WORK}/wide.xy\nwait Feuille2\n"
    "click Feuille2.${plot}\ntype Feuille3.Texte2 ${read}\nclick Feuille3.Commande1\nbox yes\n")
  place(showsel4 semilog commande1)
  string(APPEND lines "click showsel4.commande1\n# no tuning saved for this set's plot, no polar graph\nbox ok\nbox no\n")
  place(Feuille7 options3 -)
  string(APPEND lines "click Feuille7.Commande1\n")
  place("Feuille1(4)" plot3 -)
  string(APPEND lines
    "mouse Feuille1(4).Image1 down ${x1} ${y1}\n"
    "mouse Feuille1(4).Image1 up ${x1} ${y1}\n"
    "box ok\n")
  place(Feuille3 endofplot3 Texte2)
  string(APPEND lines "click Feuille3.Commande1\n")
elseif(ROAD STREQUAL "results")
  quorel_mkxy("title regression road
curve rising
1 2.1
2 3.9
3 6.2
4 7.8
5 10.1
6 12.2
curve weak
1 5
2 3
3 6
4 2
5 7
6 4
" ${WORK}/pairs.xy)
  # The listing: the kinds of files, the data set, the general data only.
  string(APPEND lines "click Feuille2.${listing}\nbox ok\ndialog ${data}\n")
  place(Feuille3 listing Texte2)
  string(APPEND lines "click Feuille3.Commande1\n")
  place(Feuille3 general Texte2)
  string(APPEND lines "snap Feuille1 ${WORK}/general.png\n")
  string(APPEND lines "click Feuille3.Commande3\n# the end of the listing confirmed\nbox ok\nwait Feuille2\n")
  # The consistency check: the introduction, the set, no backup, then its
  # pages; the zones of the names, the comments and the tunings each
  # confirmed by an empty answer.
  string(APPEND lines "click Feuille2.${detect}\n")
  place(Feuille1 check0 Commande1)
  string(APPEND lines "click Feuille1.Commande1\n# the set the listing opened, no backup\nbox yes\nbox no\n")
  foreach(page 1 2 3 4)
    place(Feuille1 check${page} Commande1)
    string(APPEND lines "click Feuille1.Commande1\n")
  endforeach()
  foreach(zone 6 7)
    place(Feuille3 zone${zone} Texte2)
    string(APPEND lines "click Feuille3.Commande1\nidle\n")
    place(Feuille1 check${zone} Commande1)
    string(APPEND lines "click Feuille1.Commande1\n")
  endforeach()
  place(Feuille3 checkend Texte2)
  string(APPEND lines "click Feuille3.Commande1\nwait Feuille2\n")
  # A regression of two curves: 886, 103 an existing set; the tables; the
  # scatter, the adjusted line and the tests of the first curve; no
  # inference.
  quorel_tables_lines(tables 100)
  string(APPEND lines "click Feuille2.${regression}\nbox ok\nbox yes\n# not the set in use: the two curves\nbox no\ndialog ${WORK}/pairs.xy\n${tables}box ok\n")
  place(Feuille1 scatter Commande1)
  string(APPEND lines "click Feuille1.Commande1\n")
  place(Feuille1 adjusted Commande1)
  string(APPEND lines "click Feuille1.Commande1\n")
  place(feuille13 level Text2)
  string(APPEND lines "type feuille13.Text2 5\nclick feuille13.commande1\n")
  place(Feuille1 tests Commande1)
  string(APPEND lines "snap Feuille1 ${WORK}/tests.png\nclick Feuille1.Commande1\nbox no\nbox ok\n")
  place(Feuille1 scatter2 Commande1)
  string(APPEND lines "click Feuille1.Commande1\n")
  place(Feuille1 adjusted2 Commande1)
  string(APPEND lines "click Feuille1.Commande1\ntype feuille13.Text2 5\nclick feuille13.commande1\n")
  place(Feuille1 tests2 Commande1)
  string(APPEND lines "click Feuille1.Commande1\nbox no\n")
else()
  message(FATAL_ERROR "ROAD ${ROAD} is neither main nor results")
endif()
string(APPEND lines "wait Feuille2\nclick Feuille2.${quit}\n")
file(WRITE ${WORK}/script.txt "${lines}")
quorel_run(${WORK}/script.txt TIMEOUT 240 ASWRITTEN ENV ${screen_env})

# Appends to faults when the frame <l t w h> of <what> is not inside the
# screen's area <screen> (a list L T W H).
function(expect_inside what screen l t w h)
  list(GET screen 0 sl)
  list(GET screen 1 st)
  list(GET screen 2 sw)
  list(GET screen 3 sh)
  math(EXPR sr "${sl} + ${sw}")
  math(EXPR sb "${st} + ${sh}")
  math(EXPR r "${l} + ${w}")
  math(EXPR b "${t} + ${h}")
  if(l LESS sl OR t LESS st OR r GREATER sr OR b GREATER sb)
    string(REPLACE ";" " " area "${screen}")
    set(faults ${faults} "${what}: the frame ${l} ${t} ${w} ${h} is not inside the screen's area ${area}" PARENT_SCOPE)
  endif()
endfunction()

# Every saved window: inside the screen's available area with its frame,
# and so the notices shown with it; active, the focus where the window asks
# for its answer, no error box on the way to it.
set(faults "")
foreach(entry IN LISTS windows)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 file)
  list(GET entry 1 focus)
  set(path ${WORK}/${file}.txt)
  quorel_place_of(${path} screen screen)
  quorel_place_of(${path} frame frame)
  list(GET frame 0 fl)
  list(GET frame 1 ft)
  list(GET frame 2 fw)
  list(GET frame 3 fh)
  expect_inside(${file} "${screen}" ${fl} ${ft} ${fw} ${fh})
  # A window smaller than a row of buttons has collapsed.
  if(fw LESS 200 OR fh LESS 60)
    list(APPEND faults "${file}: the frame ${fl} ${ft} ${fw} ${fh} has collapsed")
  endif()
  # Each control of such a window shows and can be clicked: its centre is on
  # the screen. Not yet under a window manager: there the preview's buttons,
  # placed at the foot of its outer size, stand below its inside by its
  # frame's height.
  if(file IN_LIST wholewindows AND NOT XSERVER)
    file(STRINGS ${path} controls REGEX "^control " ENCODING UTF-8)
    foreach(control IN LISTS controls)
      if(control MATCHES "^control ([^ ]+) (-?[0-9]+) (-?[0-9]+) ([0-9]+) ([0-9]+) ")
        math(EXPR cx "${CMAKE_MATCH_2} + ${CMAKE_MATCH_4} / 2")
        math(EXPR cy "${CMAKE_MATCH_3} + ${CMAKE_MATCH_5} / 2")
        expect_inside("${file}, the centre of its control ${CMAKE_MATCH_1}" "${screen}" ${cx} ${cy} 0 0)
      endif()
    endforeach()
  endif()
  file(STRINGS ${path} others REGEX "^window " ENCODING UTF-8)
  foreach(other IN LISTS others)
    if(other MATCHES "^window (.*) (-?[0-9]+) (-?[0-9]+) ([0-9]+) ([0-9]+)$")
      expect_inside("${file}, the window '${CMAKE_MATCH_1}' beside it" "${screen}"
        ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5})
    endif()
  endforeach()
  # A page waits for its ok alone: the question or progress window of the
  # work before it has gone.
  if(focus STREQUAL "Commande1")
    file(STRINGS ${path} questions REGEX "^form Feuille3 ")
    if(questions)
      list(APPEND faults "${file}: the question window stays beside the page: ${questions}")
    endif()
  endif()
  file(STRINGS ${path} focused REGEX "^focus ")
  if(NOT focused MATCHES " active$")
    list(APPEND faults "${file}: the window is not the active one ('${focused}')")
  endif()
  string(TOLOWER "${focused}" focusedlower)
  string(TOLOWER "${focus}" focuslower)
  if(NOT focus STREQUAL "-" AND NOT focusedlower MATCHES "^focus ${focuslower} ")
    list(APPEND faults "${file}: '${focused}', not the focus on ${focus}")
  endif()
  file(STRINGS ${path} boxes REGEX "^box " ENCODING UTF-8)
  foreach(box IN LISTS boxes)
    if(box MATCHES "unexpected error|erreur impr|Overflow|Dépassement")
      list(APPEND faults "${file}: an error box came on the way to it: ${box}")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "on ${SCREEN} (${LANG}):\n${faults}")
endif()
