# The two-variable regression end to end: a two-curve set made by
# quorel_mkxy chosen from the main window's menu, the tables loaded, both
# plots of each curve saved, the report of the first curve's tests and one
# forecast saved as text and compared with the reference lines computed
# apart from the program, the tests page printed with the "P" key, then the second curve without forecasts; the
# program quits and the data file is unchanged but for its state tag.
#
#   cmake -DQUOREL=<program> -DMKXY=<quorel_mkxy> -DREFERENCE=<reference.txt>
#         -DWORK=<empty folder> -P regression.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../../common/scriptrun.cmake)
quorel_work()

# The first two series of the reference: "rising" and "weak".
quorel_mkxy("title regression run
curve rising
1 2.1
2 3.9
3 6.2
4 7.8
5 10.1
6 12.2
7 13.8
8 16.1
curve weak
1 5
2 3
3 6
4 2
5 7
6 4
" ${WORK}/orig.xy)
file(COPY_FILE ${WORK}/orig.xy ${WORK}/set.xy)

# The answers of one curve up to its tests' report.
set(curve "box ok
wait Feuille1
snap Feuille1.Image1 ${WORK}/scatter@.png
click Feuille1.Commande1
wait Feuille1
snap Feuille1.Image1 ${WORK}/adjusted@.png
click Feuille1.Commande1
type feuille13.Text2 5
click feuille13.commande1
wait Feuille1
text Feuille1.Image1 ${WORK}/tests@.txt
")
string(REPLACE "@" "1" curve1 "${curve}")
string(REPLACE "@" "2" curve2 "${curve}")
quorel_tables_lines(tables 100)
quorel_forecast_lines(forecast 2.5 PAGE ${WORK}/forecast1.txt)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.regress21
# 886, then 103: an existing file
box ok
box yes
dialog ${WORK}/set.xy
# the tables' notice, the sizes notice and the size
${tables}${curve1}# the tests page sent to the printer, the PDF printer here
key Feuille1 P
click Feuille1.Commande1
# 258 yes, a point forecast of one value at 2.5
${forecast}# 263 no, 264
box no
box ok
${curve2}click Feuille1.Commande1
# 258 no
box no
wait Feuille2
click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt TIMEOUT 90)

expect_snapshots(scatter1 adjusted1 scatter2 adjusted2)

# The non-empty lines of a block of the reference ("tests" or "forecast
# 2.5") of a series, each stripped.
function(reference_block series head result)
  file(STRINGS ${REFERENCE} lines)
  set(in_series OFF)
  set(in_block OFF)
  set(block)
  foreach(line IN LISTS lines)
    if(line MATCHES "^series ")
      set(in_series OFF)
      if(line STREQUAL "series ${series}")
        set(in_series ON)
      endif()
    elseif(in_series AND line STREQUAL "${head}")
      set(in_block ON)
    elseif(in_block AND line STREQUAL "end")
      set(in_block OFF)
    elseif(in_block)
      string(STRIP "${line}" line)
      if(NOT line STREQUAL "")
        list(APPEND block "${line}")
      endif()
    endif()
  endforeach()
  set(${result} "${block}" PARENT_SCOPE)
endfunction()

function(expect_text file series head)
  reference_block(${series} "${head}" expected)
  file(STRINGS ${WORK}/${file} printed)
  set(got)
  foreach(line IN LISTS printed)
    string(STRIP "${line}" line)
    if(NOT line STREQUAL "")
      list(APPEND got "${line}")
    endif()
  endforeach()
  if(NOT got STREQUAL expected)
    string(REPLACE ";" "\n" shown "${got}")
    string(REPLACE ";" "\n" wanted "${expected}")
    message(FATAL_ERROR "${file} differs from the reference:\n${shown}\n--- expected:\n${wanted}")
  endif()
endfunction()
expect_text(tests1.txt rising "tests")
expect_text(forecast1.txt rising "forecast 2.5")
expect_text(tests2.txt weak "tests")

# The "P" key printed the tests page: the PDF printer's one page holds the
# console's picture.
set(pdf ${WORK}/home/Documents/quorel.pdf)
if(NOT EXISTS ${pdf})
  message(FATAL_ERROR "the tests page was not printed to ${pdf}")
endif()
execute_process(COMMAND pdfinfo ${pdf} OUTPUT_VARIABLE info RESULT_VARIABLE infostatus)
execute_process(COMMAND pdfimages -list ${pdf} OUTPUT_VARIABLE images)
if(NOT infostatus EQUAL 0 OR NOT info MATCHES "Pages: +1\n" OR NOT images MATCHES "\n +1 +0 +image ")
  message(FATAL_ERROR "the printed page is not one page holding the console:\n${info}\n${images}")
endif()

expect_same_past_tag("the data file" ${WORK}/orig.xy ${WORK}/set.xy)
