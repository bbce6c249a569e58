# The text printed on the pictures of the criteria form (FORM criteria, a
# text file) or of the browser form (FORM browser, an ODBC data source) fits
# its picture and grows with it: the same road on the screen the forms were
# made for (1024 x 768), on a large one (3840 x 2160) and on the smallest
# (800 x 600). At each of its moments the record of what was painted on each
# of the three pictures is kept (<screen>/<moment>-<picture>.txt, with the
# form's picture <screen>/<moment>.png); on every screen each text lies
# inside its picture, clear of the others, and on the large screen a line
# takes the share of its picture's height that it takes on the design
# screen. The questions of the road: the radical's confirmation (its longest
# line), the first field with its position, type and size printed in pieces
# on one line, the record count and the field's name, the beginning of a
# selection and, on the criteria form, the operators of a criterion. LANG F
# runs it in French. The browser form's run is skipped when the ODBC drivers
# are not installed.
# Run with -DQUOREL=<program> -DWORK=<dir> -DFITS=<dbimport_textfits>
# -DFORM=<criteria|browser> -DLANG=<A|F> [-DSQLITEFILE=<maker of SQLite files>].
cmake_policy(SET CMP0007 NEW)
include(${CMAKE_CURRENT_LIST_DIR}/importscript.cmake)
quorel_menus(${LANG})
set(root ${WORK})
set(design 1024x768)
set(large 3840x2160)
set(pictures Image1 Image2 Image3)
if(FORM STREQUAL "browser")
  set(form Feuille10)
  set(pictures image1 image2 image3)
  set(moments opened field begin)
else()
  set(form Feuille4)
  set(moments radical opened field begin operator)
endif()

# Appends to `lines` the records of the form's pictures at <moment>.
function(keep moment)
  foreach(picture ${pictures})
    string(APPEND lines "painted ${form}.${picture} ${WORK}/${moment}-${picture}.txt\n")
  endforeach()
  string(APPEND lines "snap ${form} ${WORK}/${moment}.png\n")
  set(lines "${lines}" PARENT_SCOPE)
endfunction()

# The road on the criteria form: the CSV fixture, its radical, the first
# field, the next one, the selection's beginning, then the criterion on
# the first field and its operators.
function(criteriaroad)
  import_work(CSV "${import_sixrecords}")
  set(language "")
  if(LANG STREQUAL "F")
    set(language F)
  endif()
  import_opening(11 ${language})
  string(APPEND lines "dialog ${WORK}/fixture.csv\n")
  keep(radical)
  string(APPEND lines "click Feuille4.Commande1\n")
  keep(opened)
  string(APPEND lines "click Feuille4.suivant\n")
  keep(field)
  string(APPEND lines "click Feuille4.précédent\nclick Feuille4.sélectionner\n")
  keep(begin)
  string(APPEND lines "type Feuille4.Texte1 2\nclick Feuille4.Commande1\n"
                      "type Feuille4.Texte1 5\nclick Feuille4.Commande1\n"
                      "type Feuille4.Texte1 x\nclick Feuille4.Commande1\n"
                      "click Feuille4.critère\n")
  keep(operator)
  string(APPEND lines "click Feuille4.Commande3\nwait Feuille2\nclick Feuille2.${quit}\n")
  run_import()
endfunction()

# The road on the browser form: the data source's table with its radical
# confirmed, the next field, then the selection's beginning.
macro(browserroad)
  import_work()
  odbc_source("create table pts (id integer, price double, qty integer)
insert into pts values (1, 6, 2)
insert into pts values (2, 7, 5)
insert into pts values (3, 8, 3)
")
  browser_opening(${LANG})
  keep(opened)
  string(APPEND lines "click Feuille10.suivant\n")
  keep(field)
  string(APPEND lines "click Feuille10.sélectionner\n")
  keep(begin)
  string(APPEND lines "click Feuille10.commande3\nwait Feuille2\nclick Feuille2.${quit}\n")
  run_import(${odbcenv})
endmacro()

foreach(screen ${design} ${large} 800x600)
  set(WORK ${root}/${screen})
  set(import_screen ${screen})
  if(FORM STREQUAL "browser")
    browserroad()
  else()
    criteriaroad()
  endif()
endforeach()

set(faults "")
foreach(moment ${moments})
  foreach(picture ${pictures})
    foreach(screen ${design} ${large} 800x600)
      set(painted ${root}/${screen}/${moment}-${picture}.txt)
      if(NOT EXISTS ${painted})
        message(FATAL_ERROR "${screen}/${moment}-${picture}.txt was not written")
      endif()
      set(against "")
      if(screen STREQUAL large)
        set(against ${root}/${design}/${moment}-${picture}.txt)
      endif()
      execute_process(COMMAND ${FITS} ${painted} ${against} RESULT_VARIABLE status ERROR_VARIABLE why)
      if(NOT status EQUAL 0)
        string(APPEND faults "${screen}, ${moment}, ${picture}: ${why}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "the text on the ${FORM} form's pictures:\n${faults}")
endif()
