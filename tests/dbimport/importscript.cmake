# What the import's script runs share: the run of the program with the
# import's environment, and for the runs to the end the Plot of the set just
# written and the checks of the target folder and of the plot.
include(${CMAKE_CURRENT_LIST_DIR}/../common/scriptrun.cmake)

# The text file of the forms' tests with six records, so that a range of 2
# to 5 fits.
set(import_sixrecords "name,price,qty\napple,1.5,3\npear,2.25,7\nplum,0.5,11\nfig,3,2\nkiwi,1.75,9\nlime,0.25,6\n")

# A fresh ${WORK} with a home of its own, so that every run is the program's
# first. Keyword:
#   CSV <text>  the text written as ${WORK}/fixture.csv.
function(import_work)
  cmake_parse_arguments(PARSE_ARGV 0 work "" "CSV" "")
  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK} ${WORK}/home)
  if(DEFINED work_CSV)
    file(WRITE ${WORK}/fixture.csv "${work_CSV}")
  endif()
endfunction()

# Starts `lines` with the opening of an import through the menu: the
# first-use notice, Import and its notice, the font of the criteria form's
# pictures, then the type of source on the criteria form (11 a text file,
# 12 an ODBC data source). A second argument F runs it in French.
function(import_opening type)
  set(item mnuimport1)
  set(language "")
  if("${ARGV1}" STREQUAL "F")
    set(item mnuimport)
    set(language "click Feuille2.mnulang1\ninput F\nwait Feuille2\n")
  endif()
  set(lines "box ok
wait Feuille2
${language}click Feuille2.${item}
box ok
# the font of the criteria form's pictures
dialog ok
type Feuille4.Texte1 ${type}
click Feuille4.Commande1
" PARENT_SCOPE)
endfunction()

# Starts `lines` with the opening of an import on the browser form: the
# ODBC data source "quoreltest", its table pts and the radical pts
# confirmed. A first argument F runs it in French.
function(browser_opening)
  import_opening(12 "${ARGV0}")
  string(APPEND lines "type feuille13.Text2 quoreltest
click feuille13.commande1
type feuille13.Text2 pts
click feuille13.commande1
# the radical pts confirmed
click Feuille10.commande1
")
  set(lines "${lines}" PARENT_SCOPE)
endfunction()

# Appends to `lines` an answer typed on the browser form.
function(reply text)
  string(APPEND lines "type Feuille10.Texte1 ${text}\nclick Feuille10.commande1\n")
  set(lines "${lines}" PARENT_SCOPE)
endfunction()

# Appends to `lines` the answers of the set's writing that follow the dates
# question on <form> (Feuille4, the criteria form, or Feuille10, the
# browser): <proposed> answers as proposed (the shifts, digits, columns and
# lines), the title <title>, then <names> answers as proposed (no weights
# and the proposed curve names).
function(writer_lines form proposed title names)
  if(form STREQUAL "Feuille4")
    set(ok "click Feuille4.Commande1\n")
  else()
    set(ok "click ${form}.commande1\n")
  endif()
  string(REPEAT "${ok}" ${proposed} asproposed)
  string(REPEAT "${ok}" ${names} named)
  string(APPEND lines "# shifts, digits, columns and lines as proposed\n" "${asproposed}"
                      "type ${form}.Texte1 ${title}\n" "${ok}"
                      "# no weights, the proposed curve names\n" "${named}")
  set(lines "${lines}" PARENT_SCOPE)
endfunction()

# Appends to `lines` the Plot on the set in use, from the main window back
# to it, and the end of the program: the plot is saved as ${WORK}/plot.png
# and its texts as ${WORK}/plot.txt.
function(append_plot)
  # A plain plot, no tuning (171), no comments.
  quorel_plot_lines(plot ${WORK}/plot.png ${WORK}/plot.txt OPTIONS "click Feuille3.Commande1")
  string(APPEND lines "wait Feuille2\n" "${plot}" "click Feuille2.mnuquit1\n")
  set(lines "${lines}" PARENT_SCOPE)
endfunction()

# Runs ${QUOREL} on the script in `lines` with settings, drives and home
# inside ${WORK}, the C locale and the extra environment given; stops the
# test on a script failure or an error ending.
function(run_import)
  file(WRITE ${WORK}/run.txt "${lines}")
  # import_cpu, when set, bounds the program's processor time in seconds.
  set(limit "")
  if(import_cpu)
    math(EXPR cpu "${import_cpu} * ${TIME_SCALE}")
    set(limit prlimit --cpu=${cpu})
  endif()
  # The fault run's full-disk runs load the full disk into the program, as
  # quorel_run does, beside the libraries the source's driver preloads, and
  # keep the work folder as the program first found it.
  set(extra ${ARGN})
  if(DEFINED ENV{QUOREL_FULLDISK_SHIM})
    set(preload $ENV{QUOREL_FULLDISK_SHIM})
    foreach(item IN LISTS extra)
      if(item MATCHES "^LD_PRELOAD=(.*)$")
        string(APPEND preload ":${CMAKE_MATCH_1}")
      endif()
    endforeach()
    list(FILTER extra EXCLUDE REGEX "^LD_PRELOAD=")
    fulldisk_env(${preload} extra)
  endif()
  if(DEFINED ENV{QUOREL_FULLDISK_SNAPSHOT} AND NOT EXISTS $ENV{QUOREL_FULLDISK_SNAPSHOT})
    file(COPY ${WORK}/ DESTINATION $ENV{QUOREL_FULLDISK_SNAPSHOT})
  endif()
  # import_screen, when set (<width>x<height>), is the offscreen screen of the run.
  set(platform QT_QPA_PLATFORM=offscreen)
  if(import_screen)
    quorel_screen_env(platform ${import_screen})
  endif()
  set(command ${CMAKE_COMMAND} -E env ${platform} QUOREL_SCRIPT=@SCRIPT@
                          LC_ALL=C.UTF-8 LANG=C.UTF-8 QUOREL_SETTINGS=${WORK}/settings QUOREL_DRIVES=${WORK}/drives
                          HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/home/config XDG_DATA_HOME=${WORK}/home/data
                          XDG_CACHE_HOME=${WORK}/home/cache ${extra} ${limit} ${QUOREL})
  quorel_sweep_begin(sweeping before)
  string(REPLACE "@SCRIPT@" "${WORK}/run.txt" asrun "${command}")
  math(EXPR timeout "60 * ${TIME_SCALE}")
  execute_process(COMMAND ${asrun} RESULT_VARIABLE status ERROR_VARIABLE err TIMEOUT ${timeout})
  if(err MATCHES "script line")
    message(FATAL_ERROR "the script failed: ${err}")
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the program ended with ${status}: ${err}")
  endif()
  if(sweeping)
    quorel_sweep(${WORK}/run.txt "${before}" ${command})
  endif()
endfunction()

# Stops the test unless the folder holds the set alone, with no staging
# folder or member left.
function(expect_alone folder set)
  file(GLOB left RELATIVE ${folder} ${folder}/* ${folder}/.*)
  list(REMOVE_ITEM left . ..)
  if(NOT left STREQUAL "${set}")
    message(FATAL_ERROR "the target folder holds: ${left}")
  endif()
endfunction()

# Stops the test unless the plot shows the title and both default curve
# names, with curve 1 in cyan and curve 2 in navy inside the pale yellow
# frame.
function(expect_two_curves title)
  expect_plot(${WORK}/plot.txt ${WORK}/plot.png TEXTS "${title}" "curve 1" "curve 2" COLOURS 00ffff 000080)
endfunction()

# An SQLite file made of the statements in `sql`, named by the run's own
# unixODBC files as the data source "quoreltest"; sets `odbcenv` to the
# environment that run_import needs for it. Returns from the calling
# scenario with "SKIPPED:" when the ODBC driver or the maker cannot run.
macro(odbc_source sql)
  set(sqliteodbc /usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so)
  if(NOT EXISTS ${sqliteodbc})
    message("SKIPPED: the SQLite ODBC driver (libsqliteodbc) is not installed")
    return()
  endif()
  file(WRITE ${WORK}/table.sql "${sql}")
  execute_process(COMMAND ${SQLITEFILE} ${WORK}/source.db ${WORK}/table.sql RESULT_VARIABLE made ERROR_VARIABLE why)
  if(made EQUAL 77)
    message("SKIPPED: ${why}")
    return()
  elseif(NOT made EQUAL 0)
    message(FATAL_ERROR "the source could not be made: ${why}")
  endif()
  file(WRITE ${WORK}/odbcinst.ini "[QuorelSQLite]\nDriver=${sqliteodbc}\n")
  file(WRITE ${WORK}/odbc.ini "[quoreltest]\nDriver=QuorelSQLite\nDatabase=${WORK}/source.db\n")
  # unixODBC keeps a cache of its ini files until the process ends, and Qt
  # unloads the driver manager with its plugin before the sanitizer's leak
  # check, so the cache looks lost. Preloaded, the libraries stay mapped and
  # the cache reachable; the sanitizer then has to accept a library loaded
  # before its own runtime.
  set(odbcenv ODBCSYSINI=${WORK} ODBCINI=${WORK}/odbc.ini LD_PRELOAD=libodbcinst.so.2:libodbc.so.2)
  if(DEFINED ENV{ASAN_OPTIONS})
    list(APPEND odbcenv "ASAN_OPTIONS=$ENV{ASAN_OPTIONS}:verify_asan_link_order=0")
  endif()
endmacro()

# The points of the set in use as the grid shows them after a `text` line
# saved its rows in file: "x y" for each record, as a list in result.
function(grid_points file result)
  file(STRINGS ${file} rows)
  set(points)
  foreach(row ${rows})
    string(REPLACE "\t" ";" cells "${row}")
    list(GET cells 0 record)
    if(record MATCHES "^[0-9]+$")
      list(GET cells 1 x)
      list(GET cells 2 y)
      list(APPEND points "${x} ${y}")
    endif()
  endforeach()
  set(${result} "${points}" PARENT_SCOPE)
endfunction()

# Appends to `lines` the grid of the set in use, its rows saved in
# ${WORK}/grid.txt, and the end of the program.
function(append_grid)
  string(APPEND lines "wait Feuille2
click Feuille2.mnuvisual1
# the grid's font
dialog ok
box ok
box yes
wait Feuille8
text Feuille8.Grid1 ${WORK}/grid.txt
click Feuille8.Commande3
wait Feuille2
click Feuille2.mnuquit1
")
  set(lines "${lines}" PARENT_SCOPE)
endfunction()

# The screens of a run of two criteria, price > 5 then qty <= 3, as the
# form writes them: the question after the first, the summaries that hold
# the first alone, the closing screen with both; then the grid's points.
function(expect_two_criteria question first both)
  expect_texts("the question after the first criterion" ${WORK}/more.txt "${question}")
  expect_texts("the summary after Yes" ${WORK}/again.txt "${first}")
  expect_texts("the summary on the next field" ${WORK}/moved.txt "${first}")
  expect_texts("the closing screen" ${WORK}/closing.txt "${both}")
  grid_points(${WORK}/grid.txt points)
  if(NOT points STREQUAL "6 2;8 3")
    message(FATAL_ERROR "the imported points are \"${points}\", not those of price>5 and qty<=3")
  endif()
endfunction()
