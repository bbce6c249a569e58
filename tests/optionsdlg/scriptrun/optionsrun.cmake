# The options dialog through the program, driven by a script:
#   RUN=ok          a copy of the demonstration set plotted from the menu, the
#                   options dialog answered with scatter points and a grid, OK:
#                   the plot shows the points and the grid lines;
#   RUN=cancel      the same answered with cancel: no full pass is drawn and
#                   the main window is back;
#   RUN=tuning      after a plot, the settings command takes one tuning and
#                   the quit saves it: the data file holds one more record;
#   RUN=resolution  the resolution command on the 1024 x 768 screen: OK is
#                   acknowledged and the main window lays out as before.
#
#   cmake -DQUOREL=<program> -DPIXELS=<pixel checker> -DDEMO=<demo .xy>
#         -DRUN=<run> -DWORK=<empty folder> -P optionsrun.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})

# The data set opened through the menu and plotted: its presentation clicked
# away, the file read again, a plain plot; then the options dialog.
quorel_open_lines(opening ${data})
quorel_plotstart_lines(plotting)
set(plotstart "${opening}${plotting}")
# The plot window's end, message 271 and the empty answer to the end-of-plot
# question.
set(plotend
"click Feuille1(1).Image1
box ok
click Feuille3.Commande1
")

if(RUN STREQUAL "ok")
  set(script "${plotstart}click Feuille7.Option5
click Feuille7.Coche7
click Feuille7.Commande1
wait Feuille1(1)
snap Feuille1(1).Image1 ${WORK}/plot.png
${plotend}click Feuille2.mnuquit1
")
elseif(RUN STREQUAL "cancel")
  # Cancel ends the plot: the main window is back at once, with no plot
  # window shown for a full pass.
  set(script "${plotstart}click Feuille7.Option5
click Feuille7.Coche7
click Feuille7.Commande3
wait Feuille2
click Feuille2.mnuquit1
")
elseif(RUN STREQUAL "tuning")
  set(script "${plotstart}click Feuille7.Commande1
wait Feuille1(1)
${plotend}wait Feuille2
click Feuille2.mnuregl1
# the confirmation of the set, screen and font size
box ok
click Feuille7.Coche1
click Feuille7.Coche5
choose Feuille7.ListeModifiable1 1.5
click Feuille7.Commande1
wait Feuille2
click Feuille2.mnuquit1
# the offer to save the tunings
box yes
")
elseif(RUN STREQUAL "resolution")
  # The main window as every command leaves it (here the stored-graph
  # command, which finds no graph), then as the resolution command does.
  quorel_start_lines(starting)
  set(script "${starting}click Feuille2.mnupict1
box ok
wait Feuille2
snap Feuille2 ${WORK}/before.png
click Feuille2.mnuresol1
# the notice on manual settings
box ok
click Feuille7.Commande1
# message 406
box ok
wait Feuille2
snap Feuille2 ${WORK}/after.png
click Feuille2.mnuquit1
")
else()
  message(FATAL_ERROR "unknown run ${RUN}")
endif()
file(WRITE ${WORK}/script.txt "${script}")

quorel_run(${WORK}/script.txt)

# The picture of the plot: the curves' colours inside the frame and the grey
# of the grid lines.
function(checkplot)
  expect_colours("the plot" ${WORK}/plot.png ffffcc 00ffff 000080)
  expect_colours("the grid lines in the plot" ${WORK}/plot.png ffffcc c0c0c0)
endfunction()

# The width and height of a PNG picture, from its header.
function(pngsize file var)
  file(READ ${file} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 16 size)
  set(${var} ${size} PARENT_SCOPE)
endfunction()

if(RUN STREQUAL "ok")
  checkplot()
elseif(RUN STREQUAL "tuning")
  # One more tuning record of 46 bytes in the data file.
  file(SIZE ${DEMO} before)
  file(SIZE ${data} after)
  math(EXPR grown "${after} - ${before}")
  if(NOT grown EQUAL 46)
    message(FATAL_ERROR "the data file grew by ${grown} bytes, not one tuning record")
  endif()
elseif(RUN STREQUAL "resolution")
  pngsize(${WORK}/before.png before)
  pngsize(${WORK}/after.png after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "the main window's size changed: ${before} then ${after}")
  endif()
endif()
