# CSV files with a wide header imported through the program: a header of
# 2,000 names (the most a table takes) over 20,000 records of one value, its
# record count and first field shown within a bound of the program's
# processor time; then a header of 2,001 names refused before the records
# are read, the box giving the count and the limit, in English and in
# French. Run with -DQUOREL=<program> -DWORK=<dir>.
include(${CMAKE_CURRENT_LIST_DIR}/importscript.cmake)

# A header of `count` names c1, c2, ... over 20,000 records of one value.
function(wide_csv count result)
  set(names "c1")
  foreach(c RANGE 2 ${count})
    string(APPEND names ",c${c}")
  endforeach()
  string(REPEAT "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n" 2000 rows)
  set(${result} "${names}\n${rows}" PARENT_SCOPE)
endfunction()

wide_csv(2000 text)
import_work(CSV "${text}")
import_opening(11)
string(APPEND lines "dialog ${WORK}/fixture.csv
click Feuille4.Commande1
text Feuille4.Image2 ${WORK}/count.txt
text Feuille4.Image3 ${WORK}/field1.txt
click Feuille4.Commande3
wait Feuille2
click Feuille2.mnuquit1
")
# At most 10 seconds of the program's own work (about 2 now): typing the
# columns over every record for each name and filling every record to the
# header's width took two minutes and 1.5 GB.
set(import_cpu 10)
run_import()
foreach(check "count.txt;Number of records :\n20000" "field1.txt;c1")
  list(GET check 0 file)
  list(GET check 1 want)
  file(READ ${WORK}/${file} got)
  string(STRIP "${got}" got)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${file}: expected '${want}', got '${got}'")
  endif()
endforeach()

wide_csv(2001 text)
foreach(case "E;mnuquit1;more columns than a table can take;it is not imported"
             "F;mnuquit;plus de colonnes qu'une table ne peut en recevoir;il n'est pas importé")
  list(GET case 0 language)
  list(GET case 1 quit)
  list(GET case 2 said)
  list(GET case 3 ended)
  import_work(CSV "${text}")
  if(language STREQUAL "F")
    import_opening(11 F)
  else()
    import_opening(11)
  endif()
  string(APPEND lines "dialog ${WORK}/fixture.csv
click Feuille4.Commande1
text messagef ${WORK}/refused.txt
box ok
wait Feuille2
click Feuille2.${quit}
")
  set(import_cpu 10)
  run_import()
  expect_texts("the refusal (${language})" ${WORK}/refused.txt "${said}" "${ended}" "2001 / 2000")
endforeach()
