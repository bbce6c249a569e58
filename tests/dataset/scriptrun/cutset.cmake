# A data set cut after its last comment (its end marker "E5" missing),
# opened through the program's Open item in English (LANG E) or in French
# (LANG F): the question names what is missing, and says the points are
# whole, rather than calling the set's points corrupted; Yes opens it.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DLANG=<E|F> -DWORK=<empty folder> -P cutset.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
quorel_mkxy("title cut\ncurve one\n1 1\n2 4\n3 9\n4 16\n" ${WORK}/cut.xy)
file(SIZE ${WORK}/cut.xy size)
math(EXPR size "${size} - 2")
execute_process(COMMAND truncate -s ${size} ${WORK}/cut.xy RESULT_VARIABLE cut)
if(NOT cut EQUAL 0)
  message(FATAL_ERROR "the set could not be cut")
endif()
if(LANG STREQUAL "F")
  set(said "Le fichier de données s'arrête après ses commentaires : sa marque de fin \"E5\" et ses réglages manquent")
else()
  set(said "The data file ends after its comments : its end marker \"E5\" and its tunings are missing")
endif()
quorel_open_lines(opening ${WORK}/cut.xy LANG ${LANG})
quorel_menus(${LANG})
file(WRITE ${WORK}/script.txt "${opening}text messagef ${WORK}/notice.txt
box ok
text messagef ${WORK}/question.txt
box yes
wait Feuille2
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt TIMEOUT 90)
expect_texts("the opening's question" ${WORK}/question.txt "${said}")
file(READ ${WORK}/question.txt question)
if(question MATCHES "corrupted|corrompu")
  message(FATAL_ERROR "the question calls the set corrupted:\n${question}")
endif()
