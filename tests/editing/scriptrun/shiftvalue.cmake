# The value of the x shift (parameter item 9) typed through the modification
# program as the locale writes a decimal number: "2.5" under a decimal
# point, "2,5" under a decimal comma. Either way the general record of the
# data file must hold 2.5, and the file keep its length.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DWORK=<empty folder> -DSHIFT=2,5
#         -DNUMERIC=fr_FR.UTF-8 -P shiftvalue.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})
quorel_edit_lines(edit)
# item 9, the value of the x shift
quorel_param_lines(shift 9 "${SHIFT}")

quorel_open_lines(opening ${data})
file(WRITE ${WORK}/script.txt
"${opening}${edit}${shift}click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt ENV LC_ALL=${NUMERIC})

file(SIZE ${DEMO} before)
file(SIZE ${data} after)
if(NOT before EQUAL after)
  message(FATAL_ERROR "the data file's length changed")
endif()
# Bytes 20-23 of the general record: the shift value, a little-endian
# single; 2.5 is 0x40200000.
file(READ ${data} bytes HEX)
string(SUBSTRING "${bytes}" 38 8 shift)
if(NOT shift STREQUAL "00002040")
  message(FATAL_ERROR "\"${SHIFT}\" was stored as the single ${shift} (little-endian hex), not 2.5")
endif()
