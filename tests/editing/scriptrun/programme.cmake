# The modification program run end to end: a copy of the demonstration data
# set opened through the main window's menu, then Edit, the menu letter "P",
# an empty answer to the parameter choice (the 22-parameter editor), the
# listing of the 22 items saved and compared with the expected text, item 22
# given a new title, the record written and nothing more; then the program
# quits. The data file must then differ from the copy in the title field
# only (and the state tag, bytes 1-5).
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DEXPECTED=<listing text>
#         -DWORK=<empty folder> -P programme.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})
set(newtitle "Edited by the script")
quorel_edit_lines(edit)
# item 22, the title, the listing of the 22 items saved once they show
quorel_param_lines(title 22 "${newtitle}" LISTING ${WORK}/listing.txt)

quorel_open_lines(opening ${data})
file(WRITE ${WORK}/script.txt
"${opening}${edit}${title}click Feuille2.mnuquit1
")

quorel_run(${WORK}/script.txt)

# The listing as shown, line for line.
if(NOT EXISTS ${WORK}/listing.txt)
  message(FATAL_ERROR "no listing was saved")
endif()
file(READ ${WORK}/listing.txt listing)
file(READ ${EXPECTED} expected)
if(NOT listing STREQUAL expected)
  message(FATAL_ERROR "the listing differs from ${EXPECTED}:\n${listing}")
endif()

# Bytes 28-77 of the main file are the title (50 characters): the new one,
# padded with blanks; everything after the state tag and outside the title
# as in the copy.
include(${CMAKE_CURRENT_LIST_DIR}/bytes.cmake)
read_copy_and_file(${DEMO} ${data} GROWN 0)
string(SUBSTRING "${before}" 10 44 before_head)
string(SUBSTRING "${after}" 10 44 after_head)
string(SUBSTRING "${before}" 154 -1 before_rest)
string(SUBSTRING "${after}" 154 -1 after_rest)
if(NOT before_head STREQUAL after_head OR NOT before_rest STREQUAL after_rest)
  message(FATAL_ERROR "the data file changed outside its title and state tag")
endif()
expect_title("the data file" ${data} "${newtitle}")
get_filename_component(title ${name} NAME_WE)
expect_no_members(${title})
