# What the program's script runs share: running quorel on a script in a
# folder of its own, and the checks of what a run leaves (its saved texts,
# its data files and members, the curves' colours of a saved plot).

# How many times slower than a plain build the program runs (4 for a
# sanitized build, given by tests/CMakeLists.txt): the scenarios' time
# limits are that many times longer.
if(NOT DEFINED TIME_SCALE)
  set(TIME_SCALE 1)
endif()

# A fresh ${WORK} holding the program's drives, settings and home folders
# and the further folders given. Keywords:
#   FOLDERS <folder...>  more folders inside ${WORK};
#   COPY <set>           a copy of the data set in ${WORK}, its file name
#                        in name and its path in data.
function(quorel_work)
  cmake_parse_arguments(PARSE_ARGV 0 work "" "COPY" "FOLDERS")
  file(REMOVE_RECURSE ${WORK})
  list(TRANSFORM work_FOLDERS PREPEND ${WORK}/)
  file(MAKE_DIRECTORY ${WORK}/drives ${WORK}/config ${WORK}/home ${work_FOLDERS})
  # A stored user font (key 8) that looks as the default one: the result
  # displays take it without asking, so only the runs that choose a font
  # answer the font dialog.
  file(WRITE ${WORK}/config/quorel/settings "8=0,Arial-8-normal\n")
  if(work_COPY)
    get_filename_component(copied ${work_COPY} NAME)
    configure_file(${work_COPY} ${WORK}/${copied} COPYONLY)
    set(name ${copied} PARENT_SCOPE)
    set(data ${WORK}/${copied} PARENT_SCOPE)
  endif()
endfunction()

# The main window's items in the language LANG (F French, else English),
# for the scripts of the runs that work in both: `language` the lines that
# switch the program to French (the language command is an English item
# while the menus are English; empty in English), `open`, `plot` and `quit`
# the names of the Open, Plot and Quit items, `add`, `delete` and `link`
# those of the add-data and deletion programs and of the spreadsheet link,
# `read` the file option that reads a file ("l", lire, in French), `yes` the
# letter of a yes.
macro(quorel_menus lang)
  if("${lang}" STREQUAL "F")
    set(language "click Feuille2.mnulang1\ninput F\nwait Feuille2\n")
    set(open mnuopen1)
    set(plot mnuquore1)
    set(quit mnuquit)
    set(add mnuajout)
    set(delete mnusupp)
    set(link mnulink)
    set(read l)
    set(yes O)
  else()
    set(language "")
    set(open mnuopen)
    set(plot mnuquore)
    set(quit mnuquit1)
    set(add mnuajout1)
    set(delete mnusupp1)
    set(link mnulink1)
    set(read r)
    set(yes Y)
  endif()
endmacro()

# The script lines that give the prompt window its answers in turn: each
# typed (nothing for an empty answer, given as "") and confirmed.
function(quorel_answers var)
  set(lines "")
  # The arguments one by one: a list of one empty answer would be empty.
  math(EXPR last "${ARGC} - 1")
  if(last GREATER_EQUAL 1)
    foreach(i RANGE 1 ${last})
      if(NOT "${ARGV${i}}" STREQUAL "")
        string(APPEND lines "type Feuille3.Texte2 ${ARGV${i}}\n")
      endif()
      string(APPEND lines "click Feuille3.Commande1\n")
    endforeach()
  endif()
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# The script lines of the program's start: the main window's first-use
# notice answered and the main window waited for.
function(quorel_start_lines var)
  set(${var} "# the first-use notice of the main window\nbox ok\nwait Feuille2\n" PARENT_SCOPE)
endfunction()

# The script lines of the program's start (quorel_start_lines) and of the
# set <set> opened through the main window's Open item. Keywords:
#   LANG <F|E>  the program switched to that language first, and the Open
#               item of its menus (quorel_menus);
#   AGAIN       the main window waited for after an earlier command, in
#               place of the start.
function(quorel_open_lines var set)
  cmake_parse_arguments(PARSE_ARGV 2 opening "AGAIN" "LANG" "")
  quorel_menus("${opening_LANG}")
  if(opening_AGAIN)
    set(lines "wait Feuille2\n")
  else()
    quorel_start_lines(lines)
  endif()
  string(APPEND lines "${language}click Feuille2.${open}\ndialog ${set}\n")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/cancelsweep.cmake)

# Appends to the list in out the environment that loads the full disk of
# tests/common/fulldisk.cpp (the library at shim) into the program; its
# budget and folder come from QUOREL_FULLDISK_* in the list or the
# environment. The address sanitizer accepts a library loaded before it.
function(fulldisk_env shim out)
  set(env ${${out}} LD_PRELOAD=${shim} "ASAN_OPTIONS=$ENV{ASAN_OPTIONS}:verify_asan_link_order=0")
  set(${out} ${env} PARENT_SCOPE)
endfunction()

# The script lines that start a Plot through the menus on the set in use,
# up to its options dialog: the plot command from the main window, its
# presentation window clicked away, the file option that reads a file (the
# set already open), a plain plot and message 171 (no tuning for this
# screen and font). Keywords:
#   LANG <F|E>              the items and answers of that language's menus
#                           (quorel_menus);
#   PRESENTATION <line...>  on the presentation window, before its click;
#   VARIATION <line...>     the variation offer's answers ("dialog 0" unless
#                           given: a stored filter applies first with
#                           "dialog 1", a set of too many points is told
#                           with "box ok");
#   NOVARIATION             the set brings no variation offer.
function(quorel_plotstart_lines var)
  cmake_parse_arguments(PARSE_ARGV 1 plot "NOVARIATION" "LANG" "PRESENTATION;VARIATION")
  quorel_menus("${plot_LANG}")
  if(plot_NOVARIATION)
    set(plot_VARIATION "")
  elseif(NOT plot_VARIATION)
    set(plot_VARIATION "dialog 0")
  endif()
  set(presentation "")
  foreach(line IN LISTS plot_PRESENTATION)
    string(APPEND presentation "${line}\n")
  endforeach()
  set(variation "")
  if(NOT plot_NOVARIATION)
    set(variation "# the variation offer\n")
  endif()
  foreach(line IN LISTS plot_VARIATION)
    string(APPEND variation "${line}\n")
  endforeach()
  string(CONCAT lines
    "click Feuille2.${plot}\n"
    "wait Feuille1\n"
    "${presentation}"
    "click Feuille1.Image1\n"
    "# the file option: read a file, the one already open\n"
    "type Feuille3.Texte2 ${read}\n"
    "click Feuille3.Commande1\n"
    "box yes\n"
    "${variation}"
    "# message 171: no tuning for this screen and font\n"
    "box ok\n")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# The script lines of a Plot through the menus on the set in use, the
# defaults taken: its start (quorel_plotstart_lines), the options dialog as
# it stands; the plot is snapped to <png> with its texts in <txt>, then
# message 271 and an empty answer end the plot. Keywords add lines where a
# run answers otherwise:
#   LANG, PRESENTATION, VARIATION, NOVARIATION
#                           as quorel_plotstart_lines takes them;
#   OPTIONS <line...>       before the options dialog is accepted (a
#                           comments answer, an option ticked);
#   TEXTAT <file>           the places of the plot's texts saved to <file>
#                           after its texts.
function(quorel_plot_lines var png txt)
  cmake_parse_arguments(PARSE_ARGV 3 plot "NOVARIATION" "LANG;TEXTAT" "PRESENTATION;VARIATION;OPTIONS")
  set(keywords "")
  foreach(part LANG PRESENTATION VARIATION)
    if(plot_${part})
      list(APPEND keywords ${part} ${plot_${part}})
    endif()
  endforeach()
  if(plot_NOVARIATION)
    list(APPEND keywords NOVARIATION)
  endif()
  quorel_plotstart_lines(start ${keywords})
  set(options "")
  foreach(line IN LISTS plot_OPTIONS)
    string(APPEND options "${line}\n")
  endforeach()
  set(textat "")
  if(plot_TEXTAT)
    set(textat "textat Feuille1(1).Image1 ${plot_TEXTAT}\n")
  endif()
  string(CONCAT lines
    "${start}"
    "${options}"
    "click Feuille7.Commande1\n"
    "wait Feuille1(1)\n"
    "snap Feuille1(1).Image1 ${png}\n"
    "text Feuille1(1).Image1 ${txt}\n"
    "${textat}"
    "click Feuille1(1).Image1\n"
    "# message 271, then an empty answer ends the plot\n"
    "box ok\n"
    "click Feuille3.Commande1\n")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# The script lines that answer the graph parameters of a new set: 3
# significant figures on y and on x, 80 columns and 25 lines of comments,
# the title <title>. Keyword COMMENTS: the comments' question that follows
# answered with none.
function(quorel_graphparams_lines var title)
  cmake_parse_arguments(PARSE_ARGV 2 params "COMMENTS" "" "")
  string(CONCAT lines
    "# significant figures, columns, lines, title\n"
    "input 3\ninput 3\ninput 80\ninput 25\n"
    "input ${title}\n")
  if(params_COMMENTS)
    string(APPEND lines "# the comments blanked\nclick Feuille3.Commande1\n")
  endif()
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# The script lines that make a model picture from the main window: the
# complex sequences' view dialog taken as it stands (a Mandelbrot image);
# the main window is waited for. Keywords:
#   JULIA <re> <im>  the Julia image of that constant instead;
#   ENGINE           the in-program engine first (the fractal options' bitmap
#                    box unticked), whose timing box is answered.
function(quorel_view_lines var)
  cmake_parse_arguments(PARSE_ARGV 1 view "ENGINE" "" "JULIA")
  set(lines "")
  if(view_ENGINE)
    string(APPEND lines "click Feuille2.mnufractal1\nclick rboxr.Check1(1)\nclick rboxr.commande1\n")
  endif()
  string(APPEND lines "click Feuille2.mnusuitcomp2\n")
  if(view_JULIA)
    list(GET view_JULIA 0 re)
    list(GET view_JULIA 1 im)
    string(APPEND lines "click fboxf.Option2\ntype fboxf.Text5 ${re}\ntype fboxf.Text6 ${im}\n")
  endif()
  string(APPEND lines "click fboxf.commande1\n")
  if(view_ENGINE)
    string(APPEND lines "box ok\n")
  endif()
  string(APPEND lines "wait Feuille2\n")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# The script lines of a Plot of the model picture in memory (a Julia or
# Mandelbrot image the view dialog made): the plot command from the main
# window, its presentation window at the first plot of a session (<n> 1),
# the file option "m", the options dialog as it stands; the plot window
# Feuille1(<n>) is waited for.
function(quorel_model_lines var n)
  set(lines "click Feuille2.mnuquore\n")
  if(n EQUAL 1)
    string(APPEND lines "wait Feuille1\nclick Feuille1.Image1\n")
  endif()
  string(APPEND lines
    "# the file option: the image in memory; the options dialog as it stands\n"
    "type Feuille3.Texte2 m\n"
    "click Feuille3.Commande1\n"
    "click Feuille7.Commande1\n"
    "wait Feuille1(${n})\n")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# The script lines that end the plot in window Feuille1(<n>): a click brings
# message 271, and an empty end-of-plot answer ends the plot; the main
# window is waited for.
function(quorel_plotend_lines var n)
  string(CONCAT lines
    "# a click: message 271, and an empty end-of-plot answer ends the plot\n"
    "mouse Feuille1(${n}).Image1 down 6000 6000\n"
    "mouse Feuille1(${n}).Image1 up 6000 6000\n"
    "box ok\n"
    "click Feuille3.Commande1\n"
    "wait Feuille2\n")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# The script lines that start Edit from the main window on the set in use:
# message 57, the introduction answered empty, message 16 and the set in
# use kept; the modification program's menu question follows.
function(quorel_edit_lines var)
  set(${var} [=[click Feuille2.mnuedit1
# message 57, the introduction, message 16, the data set in use kept
box ok
click Feuille3.Commande1
box ok
box yes
]=] PARENT_SCOPE)
endfunction()

# The script lines that start the program of the main window's item
# <item> on the set in use: message 344, the data set in use kept, no
# backup. Keyword:
#   EXPLANATION  the program's explanation comes first and is closed.
function(quorel_inuse_lines var item)
  cmake_parse_arguments(PARSE_ARGV 2 inuse "EXPLANATION" "" "")
  set(lines "click Feuille2.${item}\n")
  if(inuse_EXPLANATION)
    string(APPEND lines "# the explanation\nclick Feuille3.Commande1\n")
  endif()
  string(APPEND lines "# message 344, the data set in use kept, no backup\nbox ok\nbox yes\nbox no\n")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# The script lines that open the set <set> in the grid from the main
# window's menu: message 344, Yes to an existing set, the set chosen in the
# open dialog, and the grid window shown.
function(quorel_grid_lines var set)
  set(${var} "click Feuille2.mnuvisual1\n# message 344, an existing set\nbox ok\nbox yes\ndialog ${set}\nwait Feuille8\n" PARENT_SCOPE)
endfunction()

# The script lines of the Files parameters item from the main window on the
# folder of <file>: its explanation, the file chosen, the catalogue's page
# saved to <page> and closed.
function(quorel_catalogue_lines var file page)
  string(CONCAT lines
    "click Feuille2.mnuparamfile1\n"
    "# the explanation, any file of the folder\n"
    "box ok\n"
    "dialog ${file}\n"
    "wait Feuille3\n"
    "text Feuille1.Image1 ${page}\n"
    "click Feuille3.Commande1\n")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# The script lines that give item <item> of the 22 general parameters the
# answer <value> from the modification program's menu: "P", the general
# parameters (not a curve's), the item and its answer; then the update,
# no other item, no other parameters, no comments, and message 72. Keyword:
#   LISTING <file>  the picture's text saved to <file> once the items show.
function(quorel_param_lines var item value)
  # LISTING <file>: the listing's text kept there; BEFORE_UPDATE <lines>:
  # script lines run at the update question, before its answer.
  cmake_parse_arguments(PARSE_ARGV 3 param "" "LISTING;BEFORE_UPDATE" "")
  set(listing "")
  if(param_LISTING)
    set(listing "text Feuille1.Image1 ${param_LISTING}\n")
  endif()
  string(CONCAT lines
    "# the 22 general parameters: item ${item}\n"
    "type Feuille3.Texte2 P\n"
    "click Feuille3.Commande1\n"
    "click Feuille3.Commande1\n"
    "${listing}"
    "type Feuille3.Texte2 ${item}\n"
    "click Feuille3.Commande1\n"
    "type Feuille3.Texte2 ${value}\n"
    "click Feuille3.Commande1\n"
    "${param_BEFORE_UPDATE}"
    "# the update, no other item, no other parameters, no comments; message 72\n"
    "click Feuille3.Commande1\n"
    "click Feuille3.Commande1\n"
    "click Feuille3.Commande1\n"
    "click Feuille3.Commande1\n"
    "box ok\n")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# The script lines that load the statistics tables when a run asks for
# them: the tables' notice, the sizes notice, then the rows and, when given,
# the Fisher numerators.
function(quorel_tables_lines var rows)
  set(lines "box ok\nbox ok\ntype feuille13.Text2 ${rows}\nclick feuille13.commande1\n")
  if(ARGC GREATER 2)
    string(APPEND lines "type feuille13.Text2 ${ARGV2}\nclick feuille13.commande1\n")
  endif()
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# The script lines of one inference after a regression's tests, each ended
# by its page: message 258 (or 263 after an earlier one) answered yes, then
# a forecast of one value at x (kind 1) or the fitness of one couple
# (x, y) (kind 3). Keyword:
#   PAGE <file>  the page's text saved to <file> before it is closed.
function(quorel_forecast_lines var x)
  cmake_parse_arguments(PARSE_ARGV 2 inf "" "PAGE" "")
  _quorel_inference_lines(lines 1 "${x}" "${inf_PAGE}")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()
function(quorel_couple_lines var x y)
  cmake_parse_arguments(PARSE_ARGV 3 inf "" "PAGE" "")
  _quorel_inference_lines(lines 3 "${x};${y}" "${inf_PAGE}")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()
function(_quorel_inference_lines var kind values page)
  set(lines "box yes\n")
  foreach(answer ${kind} 1 ${values})
    string(APPEND lines "type feuille13.Text2 ${answer}\nclick feuille13.commande1\n")
  endforeach()
  string(APPEND lines "wait Feuille1\n")
  if(page)
    string(APPEND lines "text Feuille1.Image1 ${page}\n")
  endif()
  string(APPEND lines "click Feuille1.Commande1\n")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# The set at <xy> made by quorel_mkxy (${MKXY}) from its description
# (quorel_mkxy's text), written beside it as <xy>.txt; a failure stops the
# test.
function(quorel_mkxy description xy)
  file(WRITE ${xy}.txt "${description}")
  execute_process(COMMAND ${MKXY} ${xy}.txt ${xy} RESULT_VARIABLE made ERROR_VARIABLE why)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "quorel_mkxy could not write ${xy}: ${why}")
  endif()
endfunction()

# A one-curve set of 21 points at <xy> for the regression by classes:
# y = 2k + k mod 2 for k from 0 to 20.
function(quorel_class_set xy)
  set(points "")
  foreach(k RANGE 0 20)
    math(EXPR y "2 * ${k} + ${k} % 2")
    string(APPEND points "${k} ${y}\n")
  endforeach()
  quorel_mkxy("title class run\ncurve shared\n${points}" ${xy})
endfunction()

# The script lines of the regression by classes on the class set
# (quorel_class_set) from its lower-limit question to the main window: the
# lower limit 0 and the width 5; the tables' notice, the sizes notice and
# the two sizes (20 Fisher numerators, so that f2 at 2 and 17 is read); the
# summary, the coherence check and message 1451; the scatter and the class
# counts; the tests at 5%, their page's text saved to <tests>; a forecast
# at 7 and a couple (3, 40); no other, then the adjusted plot. Keyword:
#   INTO <folder>  the three plots snapped as scatter.png, cardinality.png
#                  and adjusted.png in <folder>, and the pages of the
#                  forecast and of the couple saved there as forecast.txt
#                  and couple.txt.
function(quorel_regclass_lines var tests)
  cmake_parse_arguments(PARSE_ARGV 2 class "" "INTO" "")
  quorel_tables_lines(tables 100 20)
  set(scatter "")
  set(cardinality "")
  set(adjusted "")
  if(class_INTO)
    quorel_forecast_lines(forecast 7 PAGE ${class_INTO}/forecast.txt)
    quorel_couple_lines(couple 3 40 PAGE ${class_INTO}/couple.txt)
    foreach(plot scatter cardinality adjusted)
      set(${plot} "snap Feuille1.Image1 ${class_INTO}/${plot}.png\n")
    endforeach()
  else()
    quorel_forecast_lines(forecast 7)
    quorel_couple_lines(couple 3 40)
  endif()
  string(CONCAT lines
    "type Feuille3.Texte2 0\n"
    "click Feuille3.Commande1\n"
    "type Feuille3.Texte2 5\n"
    "click Feuille3.Commande1\n"
    "# the tables' notice, the sizes notice and the two sizes\n"
    "${tables}"
    "# the summary, the coherence check and 1451\n"
    "box ok\nbox ok\nbox ok\n"
    "wait Feuille1\n${scatter}click Feuille1.Commande1\n"
    "wait Feuille1\n${cardinality}click Feuille1.Commande1\n"
    "# the tests at 5%: the level, then the results\n"
    "type feuille13.Text2 5\n"
    "click feuille13.commande1\n"
    "wait Feuille1\n"
    "text Feuille1.Image1 ${tests}\n"
    "click Feuille1.Commande1\n"
    "# a forecast at 7, then a couple (3, 40)\n"
    "${forecast}${couple}box no\n"
    "box ok\n"
    "wait Feuille1\n${adjusted}click Feuille1.Commande1\n"
    "wait Feuille2\n")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# The script lines that open the bellows dialog from the main window and
# fill it with the k45 bellows (its twelve sizes and both rib-link rows),
# the models of the given check boxes (1 to 5) ticked, then accept it.
function(quorel_bellows_lines var)
  set(lines "click Feuille2.belapp1\nwait bboxb\ntype bboxb.Text1 k45\n")
  set(i 0)
  foreach(size 150 1.5 100 140 120 3 2 5 200 210 10 20)
    math(EXPR i "${i} + 1")
    string(APPEND lines "type bboxb.Text2(${i}) ${size}\n")
  endforeach()
  string(APPEND lines "type bboxb.Text3 10 20 20\ntype bboxb.Text4 12 18 25\n")
  foreach(box ${ARGN})
    string(APPEND lines "click bboxb.Check1(${box})\n")
  endforeach()
  string(APPEND lines "click bboxb.commande1\n")
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# Runs ${QUOREL} on the script with its settings, drives and home inside
# ${WORK}; stops the test when the program ends with an error. Keywords:
#   TIMEOUT <seconds>   how long the run may take (60 unless given);
#   CPU <seconds>       how long the program may work, its processor time;
#   ENV <var=value...>  more environment for the program;
#   ARGS <arg...>       the program's command line;
#   ERRORS <var>        the program's error output, handed back;
#   FAILURE <var>       the test goes on whatever the end: the variable
#                       holds why the run failed, or is empty;
#   ASWRITTEN           a script the driver stopped at one of its lines
#                       ("script line" in the error output) fails the run
#                       too, though the program ended well.
# In var the environment of a run on an offscreen screen of size
# <width>x<height> at 96 dpi, described by a screen file in ${WORK}.
function(quorel_screen_env var size)
  string(REGEX MATCH "^([0-9]+)x([0-9]+)$" matched "${size}")
  if(NOT matched)
    message(FATAL_ERROR "a screen is <width>x<height>, not ${size}")
  endif()
  file(WRITE ${WORK}/screen.json "{\"screens\":[{\"name\":\"screen0\",\"x\":0,\"y\":0,\"width\":${CMAKE_MATCH_1},\"height\":${CMAKE_MATCH_2},\"logicalDpi\":96,\"logicalBaseDpi\":96,\"dpr\":1}]}")
  set(${var} QT_QPA_PLATFORM=offscreen:configfile=${WORK}/screen.json PARENT_SCOPE)
endfunction()

# In <out> the factor, in hundredths, by which every part of a form grows on
# a screen of <width> x <height> pixels: the smaller of its two ratios to the
# 1024 x 768 design, never below 1.
function(quorel_part_scale width height out)
  math(EXPR wscale "${width} * 100 / 1024")
  math(EXPR hscale "${height} * 100 / 768")
  set(scale ${wscale})
  if(hscale LESS scale)
    set(scale ${hscale})
  endif()
  if(scale LESS 100)
    set(scale 100)
  endif()
  set(${out} ${scale} PARENT_SCOPE)
endfunction()

# The numbers of <text>, each cut to its whole part, in <out>.
function(quorel_whole_numbers text out)
  string(REGEX MATCHALL "-?[0-9]+(\\.[0-9]+)?" numbers "${text}")
  set(whole "")
  foreach(n IN LISTS numbers)
    string(REGEX REPLACE "\\..*" "" n "${n}")
    list(APPEND whole ${n})
  endforeach()
  set(${out} ${whole} PARENT_SCOPE)
endfunction()

function(quorel_run script)
  cmake_parse_arguments(PARSE_ARGV 1 run "ASWRITTEN" "TIMEOUT;CPU;ERRORS;FAILURE" "ENV;ARGS")
  if(NOT run_TIMEOUT)
    set(run_TIMEOUT 60)
  endif()
  math(EXPR run_TIMEOUT "${run_TIMEOUT} * ${TIME_SCALE}")
  # The processor time is a bound on the program's own work that the load
  # of the machine leaves alone.
  set(limit "")
  if(run_CPU)
    math(EXPR run_CPU "${run_CPU} * ${TIME_SCALE}")
    set(limit prlimit --cpu=${run_CPU})
  endif()
  # The fault run's full-disk runs load the full disk into every run, and
  # keep the work folder as the first run of the program found it.
  if(DEFINED ENV{QUOREL_FULLDISK_SHIM})
    fulldisk_env($ENV{QUOREL_FULLDISK_SHIM} run_ENV)
  endif()
  if(DEFINED ENV{QUOREL_FULLDISK_SNAPSHOT} AND NOT EXISTS $ENV{QUOREL_FULLDISK_SNAPSHOT})
    file(COPY ${WORK}/ DESTINATION $ENV{QUOREL_FULLDISK_SNAPSHOT})
  endif()
  # QUOREL_TEST_SCREEN=<W>x<H> runs every script run that names no screen
  # of its own on that screen, to look for what a screen size breaks.
  set(platform QT_QPA_PLATFORM=offscreen)
  if(DEFINED ENV{QUOREL_TEST_SCREEN})
    quorel_screen_env(platform $ENV{QUOREL_TEST_SCREEN})
  endif()
  set(command ${CMAKE_COMMAND} -E env
      ${platform} QUOREL_SCRIPT=@SCRIPT@ QUOREL_DRIVES=${WORK}/drives
      XDG_CONFIG_HOME=${WORK}/config HOME=${WORK}/home ${run_ENV}
      ${limit} ${QUOREL} ${run_ARGS})
  quorel_sweep_begin(sweeping before)
  string(REPLACE "@SCRIPT@" "${script}" asrun "${command}")
  string(TIMESTAMP started "%s")
  execute_process(
    COMMAND ${asrun}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT ${run_TIMEOUT})
  if(run_ERRORS)
    set(${run_ERRORS} "${err}" PARENT_SCOPE)
  endif()
  set(failure "")
  if(NOT status EQUAL 0)
    set(failure "quorel with ${script} ended with ${status}: ${out} ${err}")
  elseif(run_ASWRITTEN AND err MATCHES "script line")
    set(failure "the script ${script} did not run as written: ${err}")
  endif()
  if(sweeping AND failure STREQUAL "" AND NOT "${run_ENV}" MATCHES "QUOREL_KILL_AFTER_MS")
    # Each row of the sweep may take the road's own time and its own limit.
    string(TIMESTAMP ended "%s")
    math(EXPR sweep_road_seconds "${ended} - ${started} + 1")
    quorel_sweep(${script} "${before}" ${command})
  endif()
  if(run_FAILURE)
    set(${run_FAILURE} "${failure}" PARENT_SCOPE)
  elseif(NOT failure STREQUAL "")
    message(FATAL_ERROR "${failure}")
  endif()
endfunction()

# A short folder for a print file in <var>: the program refuses names of
# 127 characters or more, which a build folder deep enough reaches.
function(quorel_printdir var)
  execute_process(COMMAND mktemp -d OUTPUT_VARIABLE dir OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${var} ${dir} PARENT_SCOPE)
endfunction()

# Runs the script as quorel_run does (its keywords follow <to>) with its
# print file at <printdir>/plot.prn: the print file, if any, is copied to
# <to> and <printdir> removed before a failed run stops the test.
function(quorel_print_run script printdir to)
  quorel_run(${script} FAILURE failure ${ARGN})
  if(EXISTS ${printdir}/plot.prn)
    file(COPY_FILE ${printdir}/plot.prn ${to})
  endif()
  file(REMOVE_RECURSE ${printdir})
  if(NOT failure STREQUAL "")
    message(FATAL_ERROR "${failure}")
  endif()
endfunction()

# The texts a `text` line saved, each stripped (texts are padded to their
# field), as a list in result.
function(printed_lines file result)
  file(STRINGS ${file} printed ENCODING UTF-8)
  set(stripped)
  foreach(line ${printed})
    string(STRIP "${line}" line)
    list(APPEND stripped "${line}")
  endforeach()
  set(${result} "${stripped}" PARENT_SCOPE)
endfunction()

# Stops the test when one of the lines is missing from the list; what names
# the plot in the message.
function(expect_lines what lines)
  foreach(line ${ARGN})
    list(FIND lines "${line}" found)
    if(found EQUAL -1)
      string(REPLACE ";" "\n" shown "${lines}")
      message(FATAL_ERROR "${what} lacks \"${line}\":\n${shown}")
    endif()
  endforeach()
endfunction()

# Renders the first page of the PDF document <pdf> at 72 dots an inch,
# without smoothing, into <root>.png; stops the test when pdftoppm cannot,
# <what> naming the document.
function(render_page what pdf root)
  execute_process(COMMAND pdftoppm -r 72 -aa no -aaVector no -singlefile -png ${pdf} ${root}
    RESULT_VARIABLE rendered)
  if(NOT rendered EQUAL 0)
    message(FATAL_ERROR "pdftoppm cannot render ${what}")
  endif()
endfunction()

# Renders what a print button printed on the PDF printer (quorel.pdf in the
# home's Documents) into <root>.png; stops the test when nothing was printed.
function(render_printed root)
  set(printed ${WORK}/home/Documents/quorel.pdf)
  if(NOT EXISTS ${printed})
    message(FATAL_ERROR "the print button printed nothing")
  endif()
  render_page("the printed page" ${printed} ${root})
endfunction()

# Stops the test unless the plot on the screen shows what it should: its
# saved texts <txt> hold each of TEXTS (compared stripped, as texts are
# padded to their field) and its picture <png> draws each colour (RRGGBB)
# of COLOURS inside the pale yellow frame.
function(expect_plot txt png)
  cmake_parse_arguments(PARSE_ARGV 2 plot "" "" "TEXTS;COLOURS")
  printed_lines(${txt} plotted)
  expect_lines("the plot" "${plotted}" ${plot_TEXTS})
  expect_colours("the plot" ${png} ffffcc ${plot_COLOURS})
endfunction()

# Stops the test unless each label is printed in the places file (the "x y
# text" lines a `textat` line saves), all at one y and left to right in the
# order given; <what> names a label in the messages. The labels' x are
# handed back as a list in <xs>.
function(expect_label_row what file xs)
  file(STRINGS ${file} places ENCODING UTF-8)
  set(found_xs)
  set(row "")
  foreach(label ${ARGN})
    set(found "")
    foreach(place ${places})
      if(place MATCHES "^([-0-9.]+) ([-0-9.]+) +${label} *$")
        set(found ${CMAKE_MATCH_1})
        if(row STREQUAL "")
          set(row ${CMAKE_MATCH_2})
        elseif(NOT row STREQUAL CMAKE_MATCH_2)
          message(FATAL_ERROR "${label} is printed at y ${CMAKE_MATCH_2}, not on the row ${row} of the others")
        endif()
      endif()
    endforeach()
    if(found STREQUAL "")
      string(REPLACE ";" "\n" shown "${places}")
      message(FATAL_ERROR "the plot lacks ${what} ${label}:\n${shown}")
    endif()
    list(APPEND found_xs ${found})
  endforeach()
  set(previous -1)
  foreach(x ${found_xs})
    if(NOT x GREATER previous)
      message(FATAL_ERROR "${what}s are not left to right: ${found_xs}")
    endif()
    set(previous ${x})
  endforeach()
  set(${xs} "${found_xs}" PARENT_SCOPE)
endfunction()

# Stops the test unless every colour (RRGGBB) is drawn inside the frame of
# the given background colour of the picture, as ${PIXELS} checks it.
function(expect_colours what picture frame)
  execute_process(COMMAND ${PIXELS} ${picture} ${frame} ${ARGN}
    RESULT_VARIABLE pixels ERROR_VARIABLE why)
  if(NOT pixels EQUAL 0)
    message(FATAL_ERROR "${what}'s picture: ${why}")
  endif()
endfunction()

# Stops the test unless each colour (RRGGBB) is a filled area inside the
# plot frame of the rendered page, spanning most of it, as ${FILLS} checks.
function(expect_fills what picture)
  execute_process(COMMAND ${FILLS} ${picture} ${ARGN}
    RESULT_VARIABLE fills ERROR_VARIABLE why)
  if(NOT fills EQUAL 0)
    message(FATAL_ERROR "${what}'s filled areas: ${why}")
  endif()
endfunction()

# Stops the test when the file lacks one of the texts, anywhere in it; what
# names the file in the message.
function(expect_texts what file)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${what} was not saved")
  endif()
  file(READ ${file} content)
  foreach(text ${ARGN})
    string(FIND "${content}" "${text}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "${what} lacks \"${text}\":\n${content}")
    endif()
  endforeach()
endfunction()

# Stops the test unless the file holds that many bytes.
function(expect_size what file bytes)
  file(SIZE ${file} size)
  if(NOT size EQUAL bytes)
    message(FATAL_ERROR "${what} has ${size} bytes, not ${bytes}")
  endif()
endfunction()

# Stops the test unless each picture NAME.png was saved in ${WORK} and
# shows a drawing (${PIXELS} finds ink besides its background).
function(expect_snapshots)
  foreach(picture ${ARGN})
    if(NOT EXISTS ${WORK}/${picture}.png)
      message(FATAL_ERROR "no snapshot ${picture}.png")
    endif()
    execute_process(COMMAND ${PIXELS} ${WORK}/${picture}.png drawn
      RESULT_VARIABLE blank ERROR_VARIABLE why)
    if(NOT blank EQUAL 0)
      message(FATAL_ERROR "the snapshot ${picture}.png shows nothing: ${why}")
    endif()
  endforeach()
endfunction()

# Stops the test unless the data set is byte for byte its original past the
# 5-byte state tag, which opening and closing it may rewrite.
function(expect_same_past_tag what original set)
  file(READ ${original} before HEX)
  file(READ ${set} after HEX)
  string(SUBSTRING "${before}" 10 -1 before)
  string(SUBSTRING "${after}" 10 -1 after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "${what} changed beyond its state tag")
  endif()
endfunction()

# Stops the test unless the title field of the data set (the 50 characters
# from byte 28 of its general record) holds <title> padded with blanks;
# <what> names the set in the message.
function(expect_title what set title)
  file(READ ${set} bytes HEX)
  string(SUBSTRING "${bytes}" 54 100 titlehex)
  string(LENGTH "${title}" length)
  math(EXPR padding "50 - ${length}")
  string(REPEAT " " ${padding} blanks)
  string(HEX "${title}${blanks}" wanted)
  if(NOT titlehex STREQUAL wanted)
    message(FATAL_ERROR "${what}'s title field holds ${titlehex}, not ${wanted}")
  endif()
endfunction()

# Stops the test when a working member of a set (its title followed by one
# of the members' digits) is left in ${WORK} after the program ended.
# A file of the user's own at <path>, whose name a working file of the
# program could have: no run may change or remove it.
# Stops the test unless the data set at <set> is whole by its own counts
# and markers (quorel_checkxy, given as CHECKXY); <what> names it.
function(expect_whole what set)
  execute_process(COMMAND ${CHECKXY} ${set} RESULT_VARIABLE whole ERROR_VARIABLE why)
  if(NOT whole EQUAL 0)
    message(FATAL_ERROR "${what} is not whole: ${why}")
  endif()
endfunction()

function(quorel_userfile path)
  file(WRITE ${path} "a file of the user's own\n")
endfunction()

# Stops the test unless the user's file at <path> is as quorel_userfile
# wrote it.
function(expect_userfile path)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "the user's own file ${path} was removed")
  endif()
  file(READ ${path} kept)
  if(NOT kept STREQUAL "a file of the user's own\n")
    message(FATAL_ERROR "the user's own file ${path} was overwritten")
  endif()
endfunction()

# Stops the test when a working file or folder of the program (a name
# holding ".quorel-") is left in <folder>.
function(expect_no_working folder)
  file(GLOB left RELATIVE ${folder} ${folder}/*.quorel-* ${folder}/.quorel-*)
  if(left)
    message(FATAL_ERROR "working files left in ${folder}: ${left}")
  endif()
endfunction()

function(expect_no_members)
  foreach(title ${ARGN})
    foreach(digit 0 2 3 4 5 7)
      if(EXISTS ${WORK}/${title}${digit})
        message(FATAL_ERROR "member ${title}${digit} left after the program ended")
      endif()
    endforeach()
  endforeach()
endfunction()

# The numbers of the line "<word> L T W H" of a place that a `geometry`
# line saved to <file>, in out.
function(quorel_place_of file word out)
  file(STRINGS ${file} found REGEX "^${word} " ENCODING UTF-8)
  if(NOT found)
    message(FATAL_ERROR "${file} has no line '${word}'")
  endif()
  list(GET found 0 line)
  string(REPLACE " " ";" parts "${line}")
  list(REMOVE_AT parts 0)
  set(${out} "${parts}" PARENT_SCOPE)
endfunction()
