# A set left for a typed one leaves nothing beside it: the demonstration
# set opened and plotted, then a new set typed through the plot command
# (which leaves the set in use for the new one), then the first set opened
# again. The set is this run's own and no other user's: its opening asks
# nothing but the usual (the script runs as written, so a warning that the
# set is open elsewhere fails it), and after the Quit nothing but the sets
# stands in the folder.
#
#   cmake -DQUOREL=<program> -DDEMO=<growth.xy> -DLANG=<E|F> -DWORK=<empty folder> -P leftset.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})
quorel_menus(${LANG})

quorel_open_lines(lines ${data} LANG ${LANG})
quorel_plotstart_lines(plotting LANG ${LANG})
string(APPEND lines "${plotting}box no\nclick Feuille7.Commande1\nwait Feuille1(1)\n")
quorel_plotend_lines(ending 1)
string(APPEND lines "${ending}")
# The typed set: one curve of two points.
quorel_answers(typing s)
string(APPEND lines "click Feuille2.${plot}\n${typing}dialog ${WORK}/typed\n")
# one curve, 60 columns, the default lines, the title; 2 points, no weight,
# no named variable, the curve's name; no guess, no dates; the points; the
# significant figures, no comments (the points on both sides of 0: no
# shift is offered)
quorel_answers(typing 1 60 "" Typed 2 n n alpha 0 n -1 -2 1 3 4 4 "")
string(APPEND lines "${typing}click Feuille7.Commande1\nwait Feuille1(2)\n")
quorel_plotend_lines(ending 2)
string(APPEND lines "${ending}")
# The first set again: nothing is asked but the open dialog.
string(APPEND lines "click Feuille2.${open}\ndialog ${data}\nidle\nwait Feuille2\nclick Feuille2.${quit}\n")
file(WRITE ${WORK}/script.txt "${lines}")
quorel_run(${WORK}/script.txt ASWRITTEN)

file(GLOB left RELATIVE ${WORK} ${WORK}/*)
list(REMOVE_ITEM left growth.xy typed.xy script.txt drives config home)
if(left)
  message(FATAL_ERROR "the run left beside the sets: ${left}")
endif()
