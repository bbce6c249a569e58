# The cases of the gallery: for each, the data set (a demonstration set, or
# a description under tests/data/gallery/ that quorel_mkxy turns into one),
# the answers from the plot's offers to the options dialog, the window the
# plot is drawn in, the answers that end the plot, and the checks of the
# screen's and the paper's pictures (gallery_check's keys).
#
# Placeholders: %PRINTFILE% the print file's path, %WORK% the work folder.

# The options dialog with the print option; the colour question and the
# print dialog answered with a file.
set(print_then_ok "click Feuille7.check5
click Feuille7.Commande1
# the colour question
box yes
# the plot's print dialog
dialog tofile
# the plot's print file
dialog %PRINTFILE%
")
# The plot clicked, message 271, the printer's notice and an empty answer to
# the end-of-plot question.
set(end_plot "click Feuille1(1).Image1
box ok
box ok
click Feuille3.Commande1
")

# The main window back, then its plot of the image in memory: the
# presentation window clicked away and the file option "m".
set(from_memory "wait Feuille2
click Feuille2.%PLOT%
wait Feuille1
click Feuille1.Image1
type Feuille3.Texte2 m
click Feuille3.Commande1
")

# A case plotted from the set src: the answers to its offers, the option
# box clicked before the print option (none when empty), then the checks.
macro(_gallery_plot src answers option)
  set(source ${src})
  set(offers "${answers}")
  set(options "${print_then_ok}")
  if(NOT "${option}" STREQUAL "")
    set(options "click Feuille7.${option}\n${print_then_ok}")
  endif()
  set(checks "${ARGN}")
endmacro()

# A fractal image: the axes blue on the screen, black on paper.
macro(_gallery_fractal_axes)
  set(common_screen axiscolour=0000ff readout=1)
  set(common_paper axiscolour=000000)
endmacro()

macro(gallery_case name)
  set(window "Feuille1(1)")
  set(after "${end_plot}")
  set(opened "")
  set(start "")
  # The information line starts with the y power.
  set(info &Y=)
  set(sine "${DEMO}/sine_cosine.xy")
  set(growth "${DEMO}/growth.xy")
  set(histogram "${DEMO}/histogram.xy")
  # The demonstration set with dates on x, whatever its name.
  file(GLOB descriptions ${DEMO}/*.txt)
  set(dated)
  foreach(description ${descriptions})
    file(STRINGS ${description} dateline REGEX "^xdates +[oO]")
    if(dateline)
      string(REGEX REPLACE "\\.txt$" ".xy" dated ${description})
    endif()
  endforeach()
  set(described "${CMAKE_CURRENT_LIST_DIR}/../data/gallery")
  # The variation offer answered with a plain plot, message 171 (no tuning
  # for this screen and font).
  set(plain_sine "dialog 0\nbox ok\n")
  # The same, and no polar graph.
  set(plain_growth "dialog 0\nbox ok\nbox no\n")
  # The screen is snapped with the cursor inside the plot.
  set(common_screen frame=ffffcc readout=1)
  set(common_paper)
  set(previeworder portrait landscape)
  if("${name}" STREQUAL "lines")
    _gallery_plot(${sine} "${plain_sine}" "" "title=Sine and cosine" ylabels=5 xlabels=3 yzero=0)
  elseif("${name}" STREQUAL "previews")
    # Previews one after the other in one run, each orientation after the
    # other and after itself: each starts on a clean page.
    _gallery_plot(${sine} "${plain_sine}" "" "title=Sine and cosine" ylabels=5 xlabels=3 yzero=0)
    set(previeworder portrait landscape landscape portrait portrait)
  elseif("${name}" STREQUAL "points")
    _gallery_plot(${sine} "${plain_sine}" Option5 "title=Sine and cosine" ylabels=5 xlabels=3 yzero=0)
  elseif("${name}" STREQUAL "bars")
    _gallery_plot(${growth} "${plain_growth}" Option8 "title=Growth of two cultures" ylabels=4 xlabels=3)
  elseif("${name}" STREQUAL "linebars")
    _gallery_plot(${growth} "${plain_growth}" Option11 "title=Growth of two cultures" ylabels=4 xlabels=3)
  elseif("${name}" STREQUAL "stacked")
    _gallery_plot(${growth} "${plain_growth}" Option12 "title=Growth of two cultures" ylabels=4 xlabels=3)
  elseif("${name}" STREQUAL "threed")
    _gallery_plot(${growth} "${plain_growth}" Option10 "title=Growth of two cultures" ylabels=4 xlabels=3 ribbons=1)
    # The colour of the 3-D axes' ribbons on paper: the first one.
    string(APPEND options "wait feuille13\ntype feuille13.Text2 1\nclick feuille13.commande1\n")
  elseif("${name}" MATCHES "^threed(signed|below|left)$")
    # The 3-D plot of a set with negative y: on both sides of the zero line
    # (the sine and cosine), all below it (the line of sign case 1b) or
    # below it with x below 0 too (sign case 2b). The labels of the
    # negative values beside the ribbons, each at its tick; the x axis is
    # the dark line of its ribbon.
    if(CMAKE_MATCH_1 STREQUAL "signed")
      _gallery_plot(${sine} "${plain_sine}" Option10 "title=Sine and cosine" ylabels=5 xlabels=3 yzero=0
                    ribbons=1)
    elseif(CMAKE_MATCH_1 STREQUAL "below")
      _gallery_plot(${described}/sign_1b.txt "${plain_sine}" Option10 "title=Signs 1b" ylabels=4 xlabels=3 ribbons=1)
    else()
      _gallery_plot(${described}/sign_2b.txt "${plain_sine}" Option10 "title=Signs 2b" ylabels=4 xlabels=3 ribbons=1)
    endif()
    string(APPEND options "wait feuille13\ntype feuille13.Text2 1\nclick feuille13.commande1\n")
  elseif("${name}" STREQUAL "surface")
    _gallery_plot(${growth} "${plain_growth}" Option6 "title=Growth of two cultures" ylabels=4 xlabels=3)
  elseif("${name}" STREQUAL "signedsurface")
    # A surface on both sides of the zero line: its areas below the line
    # stand where the x labels are printed. The areas cover the y ticks
    # beside the axis: only the x labels over them are checked.
    _gallery_plot(${sine} "${plain_sine}" Option6 "title=Sine and cosine" xlabels=3 inkedxlabels=6 coveredticks=1)
  elseif("${name}" STREQUAL "polar")
    # Both halves of the information line; the five ring labels over the
    # fill. The rings are on a lighter yellow: the frame is the box of the
    # sector lines.
    _gallery_plot(${histogram} "box ok\nbox yes\n" "" "title=Heights of 200 adults" noaxes=1 info=x1,2= ringlabels=5 classnames=5
                  ringsinside=1)
    # The curves inside the outer ring, on the screen and on paper.
    set(common_screen readout=1 insidering=1)
    set(common_paper insidering=1)
  elseif("${name}" STREQUAL "namedx")
    _gallery_plot(${histogram} "box ok\nbox no\n" Option8 "title=Heights of 200 adults" ylabels=4 xlabels=8)
  elseif("${name}" STREQUAL "dates")
    set(source ${dated})
    # A name ending in 2 to 5 brings the warning of a possible confusion with
    # the members first.
    if(source MATCHES "[2-5]\\.xy$")
      set(opened "box yes\n")
    endif()
    set(offers "${plain_sine}")
    set(options "${print_then_ok}")
    # A click on a dated plot first asks how its dates are to be read out.
    set(after "click Feuille1(1).Image1
box ok
box ok
click pboxp.Option3
click pboxp.commande1
box yes
click Feuille3.Commande1
")
    set(checks ylabels=4 xlabels=4)
  elseif("${name}" STREQUAL "namedy")
    # The five names each at the tick of its value.
    _gallery_plot(${described}/named_y.txt "box ok\nbox no\n" "" "title=Grades of six pupils" xlabels=3 ynames=5)
    # No power of y on a named axis: the information line starts with the
    # bounds.
    set(info y1,2=)
  elseif("${name}" STREQUAL "sixteen")
    _gallery_plot(${described}/sixteen.txt "${plain_sine}" "" "title=Sixteen waves" ylabels=4 xlabels=3)
  elseif("${name}" STREQUAL "hundred")
    # A hundred curves: their names in rows on paper, clear of the x labels
    # and of the information line.
    _gallery_plot(${described}/hundred.txt "box ok\nbox ok\n" "" "title=A hundred waves" ylabels=4 xlabels=3)
  elseif("${name}" STREQUAL "variation")
    # The variation offer taken: the variations of the curves are plotted.
    _gallery_plot(${sine} "dialog 1\nbox ok\n" "" "title=Sine and cosine" ylabels=4 xlabels=3 yzero=0)
  elseif("${name}" STREQUAL "zoomed")
    # The mouse filter: a rectangle dragged out on the first plot (twips of
    # the picture, 15 a pixel), the right button goes on in the next window,
    # which plots what the rectangle holds, printed.
    set(source ${growth})
    set(offers "${plain_growth}")
    set(options "click Feuille7.Coche8
click Feuille7.commande1
wait Feuille1(1)
mouse Feuille1(1).Image1 down 3000 3000
mouse Feuille1(1).Image1 move 6000 5000
mouse Feuille1(1).Image1 move 9000 7500
mouse Feuille1(1).Image1 up 9000 7500
mouse Feuille1(1).Image1 down 6000 6000 right
mouse Feuille1(1).Image1 up 6000 6000 right
box no
${print_then_ok}")
    set(window "Feuille1(2)")
    set(after "mouse Feuille1(2).Image1 down 6000 6000
mouse Feuille1(2).Image1 up 6000 6000
box ok
box ok
click Feuille3.Commande1
")
    # The information line gives the zoomed ranges.
    set(checks "title=Growth of two cultures" ylabels=4 xlabels=3 zoomrange=1)
  elseif("${name}" MATCHES "^sign([12][ab])$")
    # A line in one sign case of the bounds (x above or below 0, y the
    # same) that the other cases do not show: its driver's labels at their
    # ticks, on the side of the y axis the driver puts them.
    _gallery_plot(${described}/sign_${CMAKE_MATCH_1}.txt "${plain_sine}" "" "title=Signs ${CMAKE_MATCH_1}" ylabels=4
                  xlabels=3)
  elseif("${name}" STREQUAL "zeroy")
    # Every y 0: message 210 (no variation offer), message 171 and no polar
    # graph, then a plot laid out as any other, its labels reading 0 at the
    # line.
    _gallery_plot(${described}/zero_y.txt "box ok\nbox ok\nbox no\n" "" "title=Flat line" ylabels=3 xlabels=3 yzero=0)
  elseif("${name}" STREQUAL "semilog")
    # The question of the y scale answered with logarithms.
    _gallery_plot(${described}/powers.txt "click showsel4.commande2\nbox ok\nbox no\n" "" "title=Powers of ten" ylabels=4
                  xlabels=3 ylog=1)
  elseif("${name}" STREQUAL "semilogabove")
    # Data from ten up: the base row of the logarithmic axis stands for 1.
    _gallery_plot(${described}/powers_above.txt "click showsel4.commande2\nbox ok\nbox no\n" "" "title=Powers from ten"
                  ylabels=4 xlabels=3 ylog=1)
  elseif("${name}" STREQUAL "semilogshifted")
    # The same with the y shift "O" stored: the labels read the values the
    # points stand at.
    _gallery_plot(${described}/powers_shifted.txt "click showsel4.commande2\nbox ok\nbox no\n" "" "title=Powers shifted"
                  ylabels=4 xlabels=3 ylog=1)
  elseif("${name}" STREQUAL "hatched")
    # A surface filled with a crossed hatch: the hatch shows on the plot
    # area's yellow.
    _gallery_plot(${growth} "${plain_growth}" "" "title=Growth of two cultures" ylabels=4 xlabels=3 hatched=1)
    if(LANG STREQUAL "F")
      set(pattern "croisé")
    else()
      set(pattern crossed)
    endif()
    set(options "click Feuille7.Option6\nchoose Feuille7.Liste1 ${pattern}\n${print_then_ok}")
  elseif("${name}" STREQUAL "fractalzoom")
    # The Mandelbrot image zoomed by the click menu into a window that holds
    # neither x = 0 nor y = 0: no axis line crosses it.
    set(source "")
    set(start "click Feuille2.%SUITCOMP%
click fboxf.commande1
${from_memory}click Feuille7.Commande1
wait Feuille1(1)
mouse Feuille1(1).Image1 down 6000 6000 right
mouse Feuille1(1).Image1 up 6000 6000 right
dialog 0
mouse Feuille1(1).Image1 down 1500 1500
mouse Feuille1(1).Image1 move 3000 2500
mouse Feuille1(1).Image1 move 4500 3750
mouse Feuille1(1).Image1 up 4500 3750
mouse Feuille1(1).Image1 down 6000 6000
mouse Feuille1(1).Image1 up 6000 6000
box ok
click Feuille3.Commande1
wait Feuille2
click Feuille2.%PLOT%
type Feuille3.Texte2 m
click Feuille3.Commande1
")
    set(offers "")
    set(options "${print_then_ok}")
    set(window "Feuille1(2)")
    set(after "mouse Feuille1(2).Image1 down 6000 6000
mouse Feuille1(2).Image1 up 6000 6000
box ok
box ok
click Feuille3.Commande1
")
    set(common_screen noaxisline=0000ff readout=1)
    set(common_paper)
    set(checks noframe=1)
  elseif("${name}" STREQUAL "fractal")
    # The Julia image of the complex sequences, its view dialog taken as it
    # stands, plotted from memory.
    set(source "")
    set(start "click Feuille2.%SUITCOMP%
click fboxf.commande1
${from_memory}")
    set(offers "")
    set(options "${print_then_ok}")
    # The image fills the window, the axes cross on it (blue on the screen,
    # black on paper): the information line, and the axes where the image
    # has its zero, the Mandelbrot set being its own mirror about the real
    # axis.
    _gallery_fractal_axes()
    set(checks noframe=1 symmetry=mirror)
  elseif("${name}" STREQUAL "julia")
    # The Julia image of the constant -0.8 + 0.156i computed by the
    # program's own loop (the fractal options' bitmap box unticked), its
    # timing box, plotted from memory.
    set(source "")
    set(start "click Feuille2.%FRACOPTIONS%
click rboxr.Check1(1)
click rboxr.commande1
click Feuille2.%SUITCOMP%
click fboxf.Option2
type fboxf.Text5 -0.8
type fboxf.Text6 0.156
click fboxf.commande1
box ok
${from_memory}")
    set(offers "")
    set(options "${print_then_ok}")
    # A Julia set is symmetric about 0: the image about the axes' crossing.
    _gallery_fractal_axes()
    set(checks noframe=1 symmetry=point)
  else()
    message(FATAL_ERROR "unknown gallery case ${name}")
  endif()
  # A preview draws its page once.
  set(previewchecks noframe=1 once=1)
  set(screenchecks ${common_screen} ${checks} info=${info})
  set(paperchecks ${common_paper} ${checks} info=${info})
endmacro()

# Every case, for the test list and the gallery's index.
set(gallery_cases lines previews points bars linebars stacked threed threedsigned threedbelow threedleft surface signedsurface hatched polar namedx namedy sixteen hundred variation zoomed semilog semilogabove semilogshifted fractal fractalzoom julia dates sign1b sign2a sign2b zeroy)
