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
#     then Quit;
#   - the languages road (ROAD languages): the language switched there and
#     back three times, the main window checked after each switch.
# At every window shown its place is saved with a `geometry` line and
# checked: the frame inside the screen's available area, the window active,
# the answer box (or the window's default button) holding the focus, no
# error box answered since the previous window. A box the script does not
# expect fails the run as it comes (a box shown when the next line is no
# `box`), so the whole road run as written is part of the check.
#
# On a real X display with a window manager (XSERVER given: its folder,
# the display number in display), or on the offscreen platform on a screen
# of that size (no XSERVER). On a real display every message box of the
# road is shown and checked too: centred on the window it belongs to or on
# the screen, its button holding the focus.
#
# INPUT says how the road is driven on a real display: by the script's own
# lines (script, the default), by a real click of the pointer on every ok
# and answer button of the windows (mouse), or by real keys (keys): the
# menus by their access keys, the answers typed and confirmed with Return,
# the windows' default buttons taken with Return.
#
#   cmake -DQUOREL=<program> -DROAD=<main|results|names|languages> -DSCREEN=<W>x<H> -DLANG=<E|F>
#         [-DXSERVER=<folder>] [-DINPUT=<script|mouse|keys>] -DDEMO=<folder of the demonstration sets>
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

# --- how the road is driven, and its boxes ------------------------------------
if(NOT INPUT)
  set(INPUT script)
endif()
if(NOT INPUT MATCHES "^(script|mouse|keys)$" OR (NOT INPUT STREQUAL "script" AND NOT XSERVER))
  message(FATAL_ERROR "INPUT ${INPUT} is not script, or mouse or keys on a real display")
endif()
# The boxes whose place is saved, in order.
set(shownboxes "")
# Appends the answer <reply> to the next message box. On a real display the
# box is shown and its place saved as <file> first. (With real keys too the
# boxes are answered by the script: a box shown over a plot window is not
# always made the active window yet, and the keys would go to the plot.)
macro(answer reply file)
  if(XSERVER)
    # No sleep between: the box waits for the lines that name it, and its
    # geometry line waits for the window manager to activate it.
    string(APPEND lines "wait messagef\ngeometry messagef ${WORK}/${file}.txt\n")
    list(APPEND shownboxes ${file})
  endif()
  string(APPEND lines "box ${reply}\n")
endmacro()
# Appends a click on <form>.<button>: the script's own, or a real one.
macro(ok form button)
  if(INPUT STREQUAL "mouse")
    string(APPEND lines "press ${form}.${button}\n")
  elseif(INPUT STREQUAL "keys")
    string(APPEND lines "keys ${form} Return\n")
  else()
    string(APPEND lines "click ${form}.${button}\n")
  endif()
endmacro()
# Appends the choice of a menu item of the main window: <item> clicked, or
# with real keys the access keys <keys> pressed.
macro(menu item keys)
  if(INPUT STREQUAL "keys")
    string(APPEND lines "wait Feuille2\nkeys Feuille2 ${keys}\n")
  else()
    string(APPEND lines "wait Feuille2\nclick Feuille2.${item}\n")
  endif()
endmacro()
# Appends the answer <text> typed in the question window and confirmed.
macro(reply text)
  if(INPUT STREQUAL "keys")
    string(APPEND lines "keys Feuille3 ctrl+a ${text} Return\n")
  else()
    string(APPEND lines "type Feuille3.Texte2 ${text}\n")
    ok(Feuille3 Commande1)
  endif()
endmacro()
# The access keys of the main road's menu items: File opens with Alt+F,
# Display is the menu right of it; in French two items of File start with Q
# (Quorel before Quitter): the key moves to the next of them, and Return
# takes it.
if(LANG STREQUAL "F")
  set(openkeys "alt+f o")
  set(plotkeys "alt+f q Return")
  set(quitkeys "alt+f q q Return")
else()
  set(openkeys "alt+f o")
  set(plotkeys "alt+f p")
  set(quitkeys "alt+f q")
endif()
set(previewkeys "alt+f Right p")
# --- end of how the road is driven ---------------------------------------------

# The windows whose place is saved, in order, each as "<file>:<focus>":
# the control that must hold the focus, "-" where none is asked.
set(windows "")
set(captions "")
set(pdfnotice "")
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

# The zoom's band over the top of the first curve alone, near the plot's
# upper right corner, where the second curve has no point: a zoom that
# once asked whether to use logarithms.
math(EXPR zx1 "${width} * 15 * 70 / 100")
math(EXPR zx2 "${width} * 15 * 96 / 100")
math(EXPR zy1 "${height} * 15 * 5 / 100")
math(EXPR zy2 "${height} * 15 * 12 / 100")

# The first-use notice of the main window, then the language.
set(lines "")
answer(ok notice)
string(APPEND lines "wait Feuille2\n${language}")
place(Feuille2 main -)
if(ROAD STREQUAL "main")
  menu(${open} "${openkeys}")
  string(APPEND lines "dialog ${data}\n")
  foreach(round 1 2)
    menu(${plot} "${plotkeys}")
    if(round EQUAL 1)
      string(APPEND lines "wait Feuille1\nsnap Feuille1 ${WORK}/presentation.png\npainted Feuille1.Image1 ${WORK}/presentation.painted\nclick Feuille1.Image1\n")
    endif()
    place(Feuille3 fileoption${round} Texte2)
    reply(${read})
    # the set in use kept, the variation offer, no tuning saved, no polar
    # graph; the offer and the notice of the first plot are not made again
    answer(yes inuse${round})
    if(round EQUAL 1)
      string(APPEND lines "dialog 0\n")
      answer(ok notuning)
    endif()
    answer(no polar${round})
    place(Feuille7 options${round} -)
    if(round EQUAL 1)
      if(NOT INPUT STREQUAL "keys")
        string(APPEND lines "click Feuille7.Coche8\n")
      endif()
      ok(Feuille7 Commande1)
      place("Feuille1(1)" plot -)
      string(APPEND lines "snap Feuille1(1) ${WORK}/plot.png\n"
        "mouse Feuille1(1).Image1 move ${x1} ${y1}\npainted Feuille1(1).Image1 ${WORK}/readout.painted\nsnap Feuille1(1) ${WORK}/readout.png\n")
      if(INPUT STREQUAL "keys")
        set(shown 1)
      else()
        string(APPEND lines
          "# a band dragged, then the right button goes on in the next window\n"
          "mouse Feuille1(1).Image1 down ${zx1} ${zy1}\n"
          "mouse Feuille1(1).Image1 move ${zx2} ${zy2}\n"
          "mouse Feuille1(1).Image1 up ${zx2} ${zy2}\n"
          "mouse Feuille1(1).Image1 down ${zx2} ${zy2} right\n"
          "mouse Feuille1(1).Image1 up ${zx2} ${zy2} right\n")
        answer(no band)
        place(Feuille7 options1zoom -)
        ok(Feuille7 Commande1)
        place("Feuille1(2)" zoomed -)
        string(APPEND lines "snap Feuille1(2) ${WORK}/zoomed.png\n")
        set(shown 2)
      endif()
    else()
      ok(Feuille7 Commande1)
      math(EXPR shown "${shown} + 1")
      place("Feuille1(${shown})" plot2 -)
    endif()
    string(APPEND lines
      "mouse Feuille1(${shown}).Image1 down ${x1} ${y1}\n"
      "mouse Feuille1(${shown}).Image1 up ${x1} ${y1}\n"
      "# message 271, then the end-of-plot question\n")
    answer(ok endofplotbox${round})
    place(Feuille3 endofplot${round} Texte2)
    string(APPEND lines "snap Feuille3 ${WORK}/endofplot${round}.png\n")
    ok(Feuille3 Commande1)
    if(round EQUAL 1)
      # Both previews, the portrait page higher than a wide screen: each
      # viewer whole on the screen, its picture and buttons with it.
      foreach(orientation landscape portrait)
        menu(${preview} "${previewkeys}")
        string(APPEND lines "dialog orientation=${orientation}\n")
        place(Feuille5 preview${orientation} -)
        list(APPEND wholewindows preview${orientation})
        string(APPEND lines "snap Feuille5 ${WORK}/preview${orientation}.png\n")
        # The viewer has no default button: with keys too it is closed by
        # its button.
        if(INPUT STREQUAL "keys")
          string(APPEND lines "click Feuille5.commande1\n")
        else()
          ok(Feuille5 commande1)
        endif()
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
  menu(${open} "${openkeys}")
  string(APPEND lines "dialog ${WORK}/wide.xy\n")
  menu(${plot} "${plotkeys}")
  reply(${read})
  answer(yes inuse3)
  place(showsel4 semilog commande1)
  ok(showsel4 commande1)
  # no tuning saved for this set's plot, no polar graph
  answer(ok notuning3)
  answer(no polar3)
  place(Feuille7 options3 -)
  ok(Feuille7 Commande1)
  math(EXPR shown "${shown} + 1")
  place("Feuille1(${shown})" plot3 -)
  string(APPEND lines
    "mouse Feuille1(${shown}).Image1 down ${x1} ${y1}\n"
    "mouse Feuille1(${shown}).Image1 up ${x1} ${y1}\n")
  answer(ok endofplotbox3)
  place(Feuille3 endofplot3 Texte2)
  ok(Feuille3 Commande1)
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
  menu(${listing} -)
  answer(ok kinds)
  string(APPEND lines "dialog ${data}\n")
  place(Feuille3 listing Texte2)
  ok(Feuille3 Commande1)
  place(Feuille3 general Texte2)
  string(APPEND lines "snap Feuille1 ${WORK}/general.png\n")
  ok(Feuille3 Commande3)
  # the end of the listing confirmed
  answer(ok listingend)
  # The consistency check: the introduction, the set, no backup, then its
  # pages; the zones of the names, the comments and the tunings each
  # confirmed by an empty answer.
  menu(${detect} -)
  place(Feuille1 check0 Commande1)
  ok(Feuille1 Commande1)
  # the set the listing opened, no backup
  answer(yes checkset)
  answer(no backup)
  foreach(page 1 2 3 4)
    place(Feuille1 check${page} Commande1)
    ok(Feuille1 Commande1)
  endforeach()
  foreach(zone 6 7)
    place(Feuille3 zone${zone} Texte2)
    ok(Feuille3 Commande1)
    string(APPEND lines "idle\n")
    place(Feuille1 check${zone} Commande1)
    ok(Feuille1 Commande1)
  endforeach()
  place(Feuille3 checkend Texte2)
  ok(Feuille3 Commande1)
  # A regression of two curves: 886, 103 an existing set; the tables; the
  # scatter, the adjusted line and the tests of the first curve; no
  # inference.
  quorel_tables_lines(tables 100)
  menu(${regression} -)
  answer(ok regression)
  answer(yes existing)
  # not the set in use: the two curves
  answer(no notinuse)
  string(APPEND lines "dialog ${WORK}/pairs.xy\n${tables}")
  answer(ok twocurves)
  place(Feuille1 scatter Commande1)
  ok(Feuille1 Commande1)
  place(Feuille1 adjusted Commande1)
  ok(Feuille1 Commande1)
  place(feuille13 level Text2)
  string(APPEND lines "type feuille13.Text2 5\n")
  ok(feuille13 commande1)
  place(Feuille1 tests Commande1)
  string(APPEND lines "snap Feuille1 ${WORK}/tests.png\n")
  ok(Feuille1 Commande1)
  answer(no inference)
  answer(ok secondcurve)
  place(Feuille1 scatter2 Commande1)
  ok(Feuille1 Commande1)
  place(Feuille1 adjusted2 Commande1)
  ok(Feuille1 Commande1)
  string(APPEND lines "wait feuille13\ntype feuille13.Text2 5\n")
  ok(feuille13 commande1)
  place(Feuille1 tests2 Commande1)
  ok(Feuille1 Commande1)
  answer(no inference2)
elseif(ROAD STREQUAL "languages")
  # The language switched there and back, three times: each switch unloads
  # the main window and shows it again at once, which must come back framed
  # and active every time.
  set(tofrench "click Feuille2.mnulang1\ninput F\n")
  set(toenglish "click Feuille2.mnulang\ninput A\n")
  if(LANG STREQUAL "F")
    set(there "${toenglish}")
    set(back "${tofrench}")
  else()
    set(there "${tofrench}")
    set(back "${toenglish}")
  endif()
  foreach(round 1 2 3)
    string(APPEND lines "${there}")
    place(Feuille2 switch${round} -)
    string(APPEND lines "${back}")
    place(Feuille2 switchback${round} -)
  endforeach()
elseif(ROAD STREQUAL "names")
  # The names a user reads on the way: the grid's caption after File >
  # Open, and the printer of a listing's print with the notice of where its
  # PDF went.
  if(LANG STREQUAL "F")
    set(grid mnuvisual)
    set(listing mnuliste)
  else()
    set(grid mnuvisual1)
    set(listing mnuliste1)
  endif()
  string(APPEND lines "click Feuille2.${open}\ndialog ${data}\nwait Feuille2\n"
    "# message 344, the set in use kept\nclick Feuille2.${grid}\n")
  answer(ok grid344)
  answer(yes gridinuse)
  place(Feuille8 grid -)
  list(APPEND captions "grid:growth.xy")
  string(APPEND lines "click Feuille8.Commande3\nwait Feuille2\n")
  # The listing of a small set's curve data (one page on every screen),
  # printed on the PDF printer chosen in the print dialog, as docs/guide.md
  # says the dialog offers it.
  quorel_mkxy("title Two small curves
curve first
1 1
2 4
3 9
curve second
1 2
2 3
" ${WORK}/small.xy)
  string(APPEND lines "click Feuille2.${listing}\n# the kinds of files, not the set in use: the small one\n")
  answer(ok listkinds)
  answer(no listinuse)
  string(APPEND lines "dialog ${WORK}/small.xy\n"
    "# not only the general data; the general data, the curves, the weights\n"
    "click Feuille3.Commande1\nwait Feuille3\nclick Feuille3.Commande1\nwait Feuille3\n"
    "# printing asked and confirmed, no ranges, then to the end of the data\n"
    "click Feuille3.Commande4\n")
  foreach(page RANGE 1 7)
    string(APPEND lines "click Feuille3.Commande1\n")
  endforeach()
  string(APPEND lines "# the print dialog, not portrait, the curve data\n"
    "dialog printer=Quorel PDF\ntype Feuille3.Texte2 N\nclick Feuille3.Commande1\n"
    "type Feuille3.Texte2 2\nclick Feuille3.Commande1\n")
  place(Feuille2 printed -)
  set(pdfnotice printed)
else()
  message(FATAL_ERROR "ROAD ${ROAD} is neither main, results, languages nor names")
endif()
menu(${quit} "${quitkeys}")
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
  # the screen and inside the window's client area, under its frame.
  if(file IN_LIST wholewindows)
    quorel_place_of(${path} client client)
    file(STRINGS ${path} controls REGEX "^control " ENCODING UTF-8)
    foreach(control IN LISTS controls)
      if(control MATCHES "^control ([^ ]+) (-?[0-9]+) (-?[0-9]+) ([0-9]+) ([0-9]+) ")
        math(EXPR cx "${CMAKE_MATCH_2} + ${CMAKE_MATCH_4} / 2")
        math(EXPR cy "${CMAKE_MATCH_3} + ${CMAKE_MATCH_5} / 2")
        expect_inside("${file}, the centre of its control ${CMAKE_MATCH_1}" "${screen}" ${cx} ${cy} 0 0)
        string(REPLACE ";" " " inside "${client}")
        expect_inside("${file}, the centre of its control ${CMAKE_MATCH_1} (client ${inside})" "${client}" ${cx} ${cy} 0 0)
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
  # A window the window manager frames shows with its frame: one mapped
  # without it is managed by no one, and is never activated.
  set(unframed "")
  if(XSERVER)
    quorel_place_of(${path} client client)
    if(frame STREQUAL client)
      set(unframed "${file}: the window shows without a frame (${frame})")
    endif()
  endif()
  if(NOT focused MATCHES " active$")
    list(APPEND faults "${file}: the window is not the active one ('${focused}')")
  endif()
  if(unframed)
    list(APPEND faults "${unframed}")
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
# Every message box: whole inside the screen, one of its buttons holding
# the focus, and centred on the window it belongs to
# (one of the program's windows shown with it) or on the screen, within a
# tenth of the screen's size either way.
foreach(file IN LISTS shownboxes)
  set(path ${WORK}/${file}.txt)
  quorel_place_of(${path} screen screen)
  quorel_place_of(${path} frame frame)
  list(GET frame 0 fl)
  list(GET frame 1 ft)
  list(GET frame 2 fw)
  list(GET frame 3 fh)
  expect_inside("the box ${file}" "${screen}" ${fl} ${ft} ${fw} ${fh})
  quorel_place_of(${path} client client)
  if(frame STREQUAL client)
    list(APPEND faults "the box ${file} shows without a frame (${frame})")
  endif()
  file(STRINGS ${path} focused REGEX "^focus ")
  if(NOT focused MATCHES "^focus (ok|cancel|abort|retry|ignore|yes|no) ")
    list(APPEND faults "the box ${file}: '${focused}', not a button holding the focus")
  endif()
  if(NOT focused MATCHES " active$")
    list(APPEND faults "the box ${file} is not the active window: '${focused}'")
  endif()
  list(GET screen 2 sw)
  list(GET screen 3 sh)
  math(EXPR cx "${fl} + ${fw} / 2")
  math(EXPR cy "${ft} + ${fh} / 2")
  file(STRINGS ${path} owners REGEX "^form " ENCODING UTF-8)
  set(centred OFF)
  foreach(owner "screen ${screen}" ${owners})
    string(REPLACE ";" " " owner "${owner}")
    if(owner MATCHES "(-?[0-9]+) (-?[0-9]+) ([0-9]+) ([0-9]+)$")
      math(EXPR dx "${cx} - (${CMAKE_MATCH_1} + ${CMAKE_MATCH_3} / 2)")
      math(EXPR dy "${cy} - (${CMAKE_MATCH_2} + ${CMAKE_MATCH_4} / 2)")
      math(EXPR dx "${dx} * 10")
      math(EXPR dy "${dy} * 10")
      if(dx LESS_EQUAL sw AND dx GREATER_EQUAL -${sw} AND dy LESS_EQUAL sh AND dy GREATER_EQUAL -${sh})
        set(centred ON)
      endif()
    endif()
  endforeach()
  if(NOT centred)
    list(APPEND faults "the box ${file}: the frame ${fl} ${ft} ${fw} ${fh} is centred neither on the screen nor on a window of the program")
  endif()
endforeach()
# The captions a window must read, each as "<file>:<caption>".
foreach(entry IN LISTS captions)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 file)
  list(GET entry 1 caption)
  file(STRINGS ${WORK}/${file}.txt shown REGEX "^caption " ENCODING UTF-8)
  if(NOT shown STREQUAL "caption ${caption}")
    list(APPEND faults "${file}: '${shown}', not the caption '${caption}'")
  endif()
endforeach()
# Every part of a form in proportion with it: a check box's or option
# button's mark at least half as high as its text, and the menu bar's text
# grown as the screen is beyond the 1024 x 768 design (11 pixels there).
quorel_part_scale(${width} ${height} scale)
math(EXPR menutext "11 * ${scale} / 100")
foreach(entry IN LISTS windows)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 file)
  file(STRINGS ${WORK}/${file}.txt marks REGEX "^mark ")
  foreach(mark IN LISTS marks)
    if(mark MATCHES "^mark ([^ ]+) ([0-9]+) ([0-9]+)$")
      math(EXPR twice "${CMAKE_MATCH_2} * 2")
      if(twice LESS CMAKE_MATCH_3)
        list(APPEND faults "${file}: the mark of ${CMAKE_MATCH_1} is ${CMAKE_MATCH_2} pixels beside a text ${CMAKE_MATCH_3} high")
      endif()
    endif()
  endforeach()
  # A page's printed text (a window that waits for its ok) in proportion
  # with the page: its line grown as the menus' text is (an 8-point line is
  # 14 pixels high on 1024 x 768). A plot sizes its own texts.
  math(EXPR pagetext "14 * ${scale} / 100")
  set(printed "")
  if(entry MATCHES ";Commande1$")
    file(STRINGS ${WORK}/${file}.txt printed REGEX "^printed ")
    if(NOT printed)
      list(APPEND faults "${file}: the page shows no printed text")
    endif()
  endif()
  foreach(text IN LISTS printed)
    if(text MATCHES "^printed ([^ ]+) ([0-9]+)$" AND CMAKE_MATCH_2 LESS pagetext)
      list(APPEND faults "${file}: the text printed on ${CMAKE_MATCH_1} is ${CMAKE_MATCH_2} pixels high on a screen that asks ${pagetext}")
    endif()
  endforeach()
  file(STRINGS ${WORK}/${file}.txt bars REGEX "^menubar ")
  foreach(bar IN LISTS bars)
    if(bar MATCHES " ([0-9]+)$" AND CMAKE_MATCH_1 LESS menutext)
      list(APPEND faults "${file}: the menu bar's text is ${CMAKE_MATCH_1} pixels high on a screen that asks ${menutext}")
    endif()
  endforeach()
endforeach()
# The box of the first area filled on a picture (its corners L T, R T, R B,
# L B), as "L T R B" in <out>, and the picture's width in <width>.
function(painted_box file out width)
  file(STRINGS ${file} header REGEX "^# scale " LIMIT_COUNT 1)
  string(REGEX MATCH "pixels ([0-9]+)" ignored "${header}")
  set(${width} ${CMAKE_MATCH_1} PARENT_SCOPE)
  file(STRINGS ${file} fills REGEX "^fill 5 " LIMIT_COUNT 1)
  quorel_whole_numbers("${fills}" corners)
  list(GET corners 1 l)
  list(GET corners 2 t)
  list(GET corners 5 r)
  list(GET corners 6 b)
  set(${out} ${l} ${t} ${r} ${b} PARENT_SCOPE)
endfunction()
if(ROAD STREQUAL "main")
  math(EXPR pagetext "14 * ${scale} / 100")
  # The presentation page grows with its window: its text as a page's,
  # its box in proportion (505 pixels wide at 1024 x 768) and centred.
  painted_box(${WORK}/presentation.painted box picturewidth)
  list(GET box 0 l)
  list(GET box 2 r)
  math(EXPR boxwidth "${r} - ${l}")
  math(EXPR offcentre "(${l} + ${r}) / 2 - ${picturewidth} / 2")
  math(EXPR least "480 * ${scale} / 100")
  if(boxwidth LESS least OR r GREATER picturewidth)
    list(APPEND faults "the presentation's box is ${boxwidth} pixels wide (${l} to ${r}) in a picture ${picturewidth} wide, on a screen that asks ${least}")
  endif()
  math(EXPR tenth "${picturewidth} / 10")
  if(offcentre GREATER tenth OR offcentre LESS -${tenth})
    list(APPEND faults "the presentation's box (${l} to ${r}) stands ${offcentre} pixels off the centre of its picture, ${picturewidth} wide")
  endif()
  file(STRINGS ${WORK}/presentation.painted rows REGEX "^text " ENCODING UTF-8 LIMIT_COUNT 1)
  quorel_whole_numbers("${rows}" row)
  list(GET row 3 rowheight)
  if(rowheight LESS pagetext)
    list(APPEND faults "the presentation's text is ${rowheight} pixels high on a screen that asks ${pagetext}")
  endif()
  # The read-out of the cursor on the plot: its box grown with the window
  # (124 pixels wide at 1024 x 768), its text grown as a page's and whole
  # inside the box.
  file(STRINGS ${WORK}/readout.painted painted ENCODING UTF-8)
  set(readout "")
  set(readoutbox "")
  foreach(line IN LISTS painted)
    if(line MATCHES "^text .* x= ")
      set(readout "${line}")
      break()
    endif()
    if(line MATCHES "^fill 5 ")
      set(readoutbox "${line}")
    endif()
  endforeach()
  if(NOT readout OR NOT readoutbox)
    list(APPEND faults "the plot shows no read-out in its box after a move of the cursor")
  else()
    quorel_whole_numbers("${readoutbox}" corners)
    list(GET corners 1 bl)
    list(GET corners 2 bt)
    list(GET corners 5 br)
    list(GET corners 6 bb)
    quorel_whole_numbers("${readout}" text)
    list(GET text 0 tl)
    list(GET text 1 tt)
    list(GET text 2 tw)
    list(GET text 3 th)
    math(EXPR tr "${tl} + ${tw}")
    math(EXPR tb "${tt} + ${th}")
    math(EXPR bw "${br} - ${bl}")
    math(EXPR least "118 * ${scale} / 100")
    if(bw LESS least)
      list(APPEND faults "the read-out's box is ${bw} pixels wide on a screen that asks ${least}")
    endif()
    if(th LESS pagetext)
      list(APPEND faults "the read-out's text is ${th} pixels high on a screen that asks ${pagetext}")
    endif()
    if(tl LESS bl OR tt LESS bt OR tr GREATER br OR tb GREATER bb)
      list(APPEND faults "the read-out's text (${tl} ${tt} to ${tr} ${tb}) is not whole inside its box (${bl} ${bt} to ${br} ${bb})")
    endif()
  endif()
endif()
# The first File > Open starts in a folder that holds data sets (the
# user's copies of the demonstration sets at a first start).
if(ROAD STREQUAL "main")
  set(firstfolder "")
  foreach(entry IN LISTS windows shownboxes)
    string(REGEX REPLACE ":.*" "" file "${entry}")
    file(STRINGS ${WORK}/${file}.txt folders REGEX "^box .*: folder " ENCODING UTF-8)
    if(folders AND NOT firstfolder)
      list(GET folders 0 firstfolder)
    endif()
  endforeach()
  string(REGEX REPLACE "^box .*: folder " "" firstfolder "${firstfolder}")
  file(GLOB sets "${firstfolder}/*.xy")
  if(NOT firstfolder OR NOT sets)
    list(APPEND faults "the first File > Open starts in '${firstfolder}', which holds no data set")
  endif()
endif()
# A print to the PDF printer ends with a notice of where the file is.
if(pdfnotice)
  if(NOT EXISTS ${WORK}/home/Documents/quorel.pdf)
    list(APPEND faults "the PDF printer wrote no ${WORK}/home/Documents/quorel.pdf")
  endif()
  file(STRINGS ${WORK}/${pdfnotice}.txt notices REGEX "^window pdfwritten ")
  if(NOT notices)
    list(APPEND faults "${pdfnotice}: no notice says where the PDF was written")
  endif()
endif()
if(faults)
  list(JOIN faults "\n" faults)
  message(FATAL_ERROR "on ${SCREEN} (${LANG}):\n${faults}")
endif()
