# Values typed in the options dialog's boxes, through the program's menus:
#   RUN=density  a printed curve density of -3 with the print option: the
#                plot is printed with the width reset to 1, no error box
#                on the way;
#   RUN=turbo    a turbo level of 5 on a set of more than 10000 points: it
#                passes when typed and OK takes it, no box on the way.
# A box the script does not answer fails the run as it comes.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DDEMO=<demo .xy>
#         -DRUN=<run> -DWORK=<empty folder> -P values.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)

quorel_work(COPY ${DEMO})
quorel_menus("")
if(RUN STREQUAL "turbo")
  # One curve of 10001 points: the turbo box is offered above 10000.
  set(points "")
  foreach(k RANGE 0 10000)
    math(EXPR y "${k} % 97")
    string(APPEND points "${k} ${y}\n")
  endforeach()
  set(data ${WORK}/many.xy)
  quorel_mkxy("title Many points\ncurve many\n${points}" ${data})
endif()
quorel_open_lines(opening ${data})
quorel_plotstart_lines(plotting)
quorel_printdir(printdir)
if(RUN STREQUAL "density")
  set(options "click Feuille7.check5
click Feuille7.Coche12
type Feuille7.ListeModifiable3 -3
click Feuille7.Commande1
# the colour question
box yes
# the plot's print dialog
dialog tofile
# the plot's print file
dialog ${printdir}/plot.prn
wait Feuille1(1)
click Feuille1(1).Image1
box ok
box ok
")
elseif(RUN STREQUAL "turbo")
  set(options "click Feuille7.Check7
type Feuille7.perftext 5
click Feuille7.Commande1
wait Feuille1(1)
idle 60000
click Feuille1(1).Image1
box ok
")
else()
  message(FATAL_ERROR "RUN ${RUN} is neither density nor turbo")
endif()
file(WRITE ${WORK}/script.txt "${opening}${plotting}${options}click Feuille3.Commande1
wait Feuille2
click Feuille2.${quit}
")
quorel_print_run(${WORK}/script.txt ${printdir} ${WORK}/plot.prn TIMEOUT 120)
if(RUN STREQUAL "density" AND NOT EXISTS ${WORK}/plot.prn)
  message(FATAL_ERROR "the plot with a density of -3 printed nothing")
endif()
