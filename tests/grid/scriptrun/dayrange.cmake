# Date criteria given as day numbers whose digits after the first two start
# with zeros, through the grid in English (LANG A) or in French (LANG F): a
# set of five dates, 3 to 7 January 2027; the date frame turns 5/1/2027 into
# its day number 740001. Three searches, each applied and its matches read
# from the grid: "=" 740001 finds the day itself, record 3; "[ ]" from the
# day before, 740000, to the day after, 740002, finds records 2 to 4; "] ["
# between the same two finds record 3 alone. The date frame's boxes and the
# criterion dialog's bounds show their whole numbers, on the screen SCREEN
# (<width>x<height>) when given: the day number's box and the bounds' are
# narrow for six digits on a small screen.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DLANG=<A|F> [-DSCREEN=<W>x<H>] -DWORK=<empty folder> -P dayrange.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
set(screen_env "")
if(SCREEN)
  quorel_screen_env(screen_env ${SCREEN})
endif()
if(LANG STREQUAL "F")
  file(APPEND ${WORK}/config/quorel/settings "2=0,fra\n")
  set(item mnuvisual)
  set(quit mnuquit)
  set(found "nbr pts trouvés=")
else()
  set(item mnuvisual1)
  set(quit mnuquit1)
  set(found "nbr pts found=")
endif()
set(points "")
foreach(day RANGE 3 7)
  string(APPEND points "2027-01-0${day} ${day}\n")
endforeach()
quorel_mkxy("title dates\nxdates O\ncurve days\n${points}" ${WORK}/set.xy)

# One search through the criterion dialog, its report and its matches.
set(searches "")
foreach(k 1 2 3)
  if(k EQUAL 1)
    set(bounds "type sboxs.Text1 740001\nchoose sboxs.Combo1 =\n")
  elseif(k EQUAL 2)
    set(bounds "type sboxs.Text1 740000\ntype sboxs.Text3 740002\nchoose sboxs.Combo1 [ ]\ngeometry sboxs ${WORK}/bounds.txt\n")
  else()
    set(bounds "type sboxs.Text1 740000\ntype sboxs.Text3 740002\nchoose sboxs.Combo1 ] [\n")
  endif()
  string(APPEND searches "click Feuille8.Commande15
${bounds}click sboxs.commande1
text Feuille8.Text4 ${WORK}/report${k}.txt
click Feuille8.Commande16
idle
text Feuille8.Grid1 ${WORK}/matches${k}.txt
")
endforeach()

quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt "${starting}click Feuille2.${item}
# message 344, an existing set
box ok
box yes
dialog ${WORK}/set.xy
wait Feuille8
# the date frame: 5/1/2027 to its day number
type Feuille8.Combo1 5
type Feuille8.Combo2 1
type Feuille8.Text1 2027
click Feuille8.Commande9
text Feuille8.Text2 ${WORK}/daynumber.txt
geometry Feuille8 ${WORK}/dateframe.txt
snap Feuille8 ${WORK}/dateframe.png
${searches}click Feuille8.Commande17
idle
click Feuille8.Commande3
wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt TIMEOUT 120 ENV ${screen_env})

expect_texts("the date frame" ${WORK}/daynumber.txt "740001")
# Each number shows whole in its box: the year, the day number, the bounds.
foreach(check "dateframe;Text1;Text2" "bounds;Text1;Text3")
  list(GET check 0 file)
  list(REMOVE_AT check 0)
  file(STRINGS ${WORK}/${file}.txt lines)
  foreach(box IN LISTS check)
    set(line "")
    foreach(l IN LISTS lines)
      if(l MATCHES "^control ${box} ")
        set(line "${l}")
      endif()
    endforeach()
    if(line STREQUAL "")
      message(FATAL_ERROR "${file}: no line for the box ${box}")
    elseif(line MATCHES " scrolls$")
      message(FATAL_ERROR "${file}: the box ${box} does not show its whole number: ${line}")
    endif()
  endforeach()
endforeach()
# The record numbers of the grid's rows of matches, in column 0.
foreach(check "1;1;3" "2;3;2,3,4" "3;1;3")
  list(GET check 0 k)
  list(GET check 1 count)
  list(GET check 2 want)
  expect_texts("the report of search ${k}" ${WORK}/report${k}.txt "${found}${count}")
  file(STRINGS ${WORK}/matches${k}.txt rows)
  set(records "")
  foreach(row IN LISTS rows)
    if(row MATCHES "^([0-9]+)\t")
      list(APPEND records ${CMAKE_MATCH_1})
    endif()
  endforeach()
  string(REPLACE ";" "," records "${records}")
  if(NOT records STREQUAL want)
    message(FATAL_ERROR "search ${k} shows the records '${records}', expected ${want}")
  endif()
endforeach()
