# The print preview's own buttons on a screen of a given size, through the
# menus as a user takes them: a set plotted, then two previews in one
# session, a landscape page printed with its launch button and closed, then
# a portrait page closed. Each viewer's place is saved with a `geometry`
# line: its buttons stand whole inside its client area, below the page's
# picture and clear of it, in proportion with the window; their captions
# are drawn whole and grow as every form's controls' texts grow beyond the
# 1024 x 768 design (a screen at or below it keeps the design's size). The
# launch button prints the page (the PDF printer's document), and after
# each close the main window stands alone. On 800 x 600 the first viewer's
# buttons stand where they always stood.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DSCREEN=<W>x<H> -DLANG=<E|F>
#         -DWORK=<empty folder> -P buttonsrun.cmake
cmake_policy(SET CMP0054 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)

if(NOT SCREEN MATCHES "^([0-9]+)x([0-9]+)$")
  message(FATAL_ERROR "SCREEN ${SCREEN} is not <width>x<height>")
endif()
set(width ${CMAKE_MATCH_1})
set(height ${CMAKE_MATCH_2})
quorel_work(COPY ${DEMO})
quorel_menus(${LANG})
if(LANG STREQUAL "F")
  set(preview mnuaperçu)
  set(launch lancer)
else()
  set(preview mnuaperçu1)
  set(launch launch)
endif()

quorel_open_lines(opening ${data} LANG ${LANG})
quorel_plotstart_lines(plotting LANG ${LANG})
set(lines "${opening}${plotting}click Feuille7.Commande1
wait Feuille1(1)
click Feuille1(1).Image1
box ok
click Feuille3.Commande1
wait Feuille2
")
foreach(orientation landscape portrait)
  string(APPEND lines "click Feuille2.${preview}
dialog orientation=${orientation}
wait Feuille5
geometry Feuille5 ${WORK}/${orientation}.txt
snap Feuille5 ${WORK}/${orientation}.png
")
  if(orientation STREQUAL "landscape")
    string(APPEND lines "click Feuille5.commande2\nwait Feuille5\n")
  endif()
  string(APPEND lines "click Feuille5.commande1
wait Feuille2
geometry Feuille2 ${WORK}/after${orientation}.txt
")
endforeach()
string(APPEND lines "click Feuille2.${quit}\n")
file(WRITE ${WORK}/script.txt "${lines}")
quorel_screen_env(screen ${SCREEN})
quorel_run(${WORK}/script.txt TIMEOUT 120 ENV ${screen})

# The factor every form's texts grow by: the smaller of the screen's two
# ratios to the design, never below 1 (in hundredths).
quorel_part_scale(${width} ${height} scale)
# The viewer's buttons' font (Arial 8.25 bold) draws a 14-pixel line on the
# design screen; a grown caption keeps within a pixel of its share. At or
# below the design the caption keeps that size, or is drawn smaller where
# its button is too narrow for it (a portrait page on 800 x 600).
math(EXPR captionline "14 * ${scale} / 100 - 1")

# The numbers and words of the line of <file> that starts with <head>,
# after it, as a list in <out>.
function(line_after file head out)
  quorel_place_of(${file} "${head}" parts)
  string(REPLACE " " ";" words "${head}")
  list(LENGTH words skip)
  math(EXPR skip "${skip} - 1")
  if(skip GREATER 0)
    list(SUBLIST parts ${skip} -1 parts)
  endif()
  set(${out} "${parts}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(orientation landscape portrait)
  set(path ${WORK}/${orientation}.txt)
  line_after(${path} client client)
  list(GET client 0 cl)
  list(GET client 1 ct)
  list(GET client 2 cw)
  list(GET client 3 ch)
  math(EXPR cr "${cl} + ${cw}")
  math(EXPR cb "${ct} + ${ch}")
  line_after(${path} "control Image1" picture)
  list(GET picture 1 pt)
  list(GET picture 3 ph)
  math(EXPR pb "${pt} + ${ph}")
  foreach(button commande1 commande2)
    set(what "${SCREEN} ${LANG} ${orientation}: ${button}")
    line_after(${path} "control ${button}" place)
    list(GET place 0 l)
    list(GET place 1 t)
    list(GET place 2 w)
    list(GET place 3 h)
    list(GET place 4 front)
    math(EXPR r "${l} + ${w}")
    math(EXPR b "${t} + ${h}")
    if(l LESS cl OR t LESS ct OR r GREATER cr OR b GREATER cb)
      list(APPEND faults "${what} at ${l} ${t} ${w} ${h} leaves the viewer's client area ${cl} ${ct} ${cw} ${ch}")
    endif()
    if(t LESS pb)
      list(APPEND faults "${what} at ${l} ${t} ${w} ${h} covers the page's picture, down to ${pb}")
    endif()
    if(NOT front STREQUAL "front")
      list(APPEND faults "${what} is behind another control")
    endif()
    # A tenth of the picture's width and a twentieth of its height.
    math(EXPR least_w "${cw} * 8 / 100")
    math(EXPR least_h "${ch} * 4 / 100")
    if(w LESS least_w OR h LESS least_h)
      list(APPEND faults "${what} is ${w} x ${h} pixels in a viewer of ${cw} x ${ch}")
    endif()
    line_after(${path} "button ${button}" drawn)
    list(GET drawn 0 line)
    list(GET drawn 1 whole)
    if(NOT whole STREQUAL "whole")
      list(APPEND faults "${what}: its caption is not drawn whole in ${w} x ${h} pixels")
    endif()
    if(scale GREATER 100 AND line LESS captionline)
      list(APPEND faults "${what}: its caption's line is ${line} pixels high on a screen that asks ${captionline}")
    endif()
    if(scale EQUAL 100 AND line GREATER 14)
      list(APPEND faults "${what}: its caption's line is ${line} pixels high, grown above the design's 14")
    endif()
  endforeach()
  # The smallest screen's first viewer as it always was: the buttons in
  # the client area's pixels, each with its caption's line.
  if(SCREEN STREQUAL "800x600" AND orientation STREQUAL "landscape")
    foreach(expected "commande1 482 381 51 19 14" "commande2 431 381 51 19 14")
      string(REPLACE " " ";" expected "${expected}")
      list(GET expected 0 button)
      line_after(${path} "control ${button}" place)
      list(GET place 0 l)
      list(GET place 1 t)
      math(EXPR l "${l} - ${cl}")
      math(EXPR t "${t} - ${ct}")
      list(GET place 2 w)
      list(GET place 3 h)
      line_after(${path} "button ${button}" drawn)
      list(GET drawn 0 line)
      set(shown ${button} ${l} ${t} ${w} ${h} ${line})
      if(NOT shown STREQUAL expected)
        list(APPEND faults "800x600 ${LANG}: ${button} shows as '${shown}', not '${expected}'")
      endif()
    endforeach()
  endif()
  file(STRINGS ${WORK}/after${orientation}.txt left REGEX "^form Feuille5 ")
  if(left)
    list(APPEND faults "${SCREEN} ${LANG} ${orientation}: the close button left the viewer on the screen: ${left}")
  endif()
endforeach()
if(faults)
  string(REPLACE ";" "\n" faults "${faults}")
  message(FATAL_ERROR "${faults}")
endif()
render_printed(${WORK}/page)
expect_colours("the printed page" ${WORK}/page.png ffffff 00ffff 000080)
