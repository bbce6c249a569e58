# A data set cut after its last comment (its end marker "E5" missing),
# opened through the program's Open item in English (LANG E) or in French
# (LANG F): one question names what is missing, and says the points and
# comments are whole, rather than calling the set's points corrupted; Yes
# opens it. A curve is then added through the Add item (choice 3, two
# points, its name), and the file read back is the set as it was before the
# cut, with its comment, its end marker and the new curve: nothing of the
# cut set was lost.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DLANG=<E|F> -DWORK=<empty folder> -P cutset.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../editing/scriptrun/bytes.cmake)
quorel_work()
quorel_mkxy("title cut\ncomment kept through the cut\ncurve one\n1 1\n2 4\n3 9\n4 16\n" ${WORK}/cut.xy)
configure_file(${WORK}/cut.xy ${WORK}/whole.bin COPYONLY)
file(SIZE ${WORK}/cut.xy size)
math(EXPR size "${size} - 2")
execute_process(COMMAND truncate -s ${size} ${WORK}/cut.xy RESULT_VARIABLE cut)
if(NOT cut EQUAL 0)
  message(FATAL_ERROR "the set could not be cut")
endif()
if(LANG STREQUAL "F")
  set(said "Le fichier de données s'arrête après ses commentaires : sa marque de fin \"E5\" et ses réglages manquent ; ses points, ses poids et ses commentaires sont entiers")
else()
  set(said "The data file ends after its comments : its end marker \"E5\" and its tunings are missing ; its points, weights and comments are whole")
endif()
quorel_open_lines(opening ${WORK}/cut.xy LANG ${LANG})
quorel_menus(${LANG})
quorel_inuse_lines(start ${add} EXPLANATION)
# the choice 3, one curve, two points, no more points, its name
quorel_answers(steps 3 1 5 25 6 36 N added)
# The driver stops at a box it was not told of: the question is the only
# box of the opening.
file(WRITE ${WORK}/script.txt "${opening}text messagef ${WORK}/question.txt
box yes
wait Feuille2
${start}${steps}# no consistency check
box no
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt TIMEOUT 90)
expect_texts("the opening's question" ${WORK}/question.txt "${said}")
file(READ ${WORK}/question.txt question)
if(question MATCHES "corrupted|corrompu")
  message(FATAL_ERROR "the question calls the set corrupted:\n${question}")
endif()

# The whole set's head, points and comments, the new curve's record and
# points inside them, and "E5" at the end again.
read_copy_and_file(${WORK}/whole.bin ${WORK}/cut.xy GROWN 122)
le_int("${after}" 5 2 ncurves)
if(NOT ncurves EQUAL 2)
  message(FATAL_ERROR "the set holds ${ncurves} curves, not 2")
endif()
# The general record but its curve count, the first curve record, the four
# old points, then the markers "C3", "D4" and the 25 comments with "E5".
expect_kept("the title" 27 50)
expect_kept("the first curve record" 103 62)
expect_moved("the old points" 105+62 105+124 120)
bytes_at("${after}" 105+124+120+60 2 marker)
if(NOT marker STREQUAL "4333")
  message(FATAL_ERROR "\"C3\" is not behind the new points: ${marker}")
endif()
expect_moved("the comments and the end marker" 105+62+120 105+124+180 -1)
file(STRINGS ${WORK}/cut.xy kept REGEX "kept through the cut")
if(kept STREQUAL "")
  message(FATAL_ERROR "the comment is lost")
endif()
expect_no_members(cut)
