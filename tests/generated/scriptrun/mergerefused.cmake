# A merge refused leaves no set marked in use: "fusion" from the menu, a
# dated demonstration set then a numeric one selected, the merged set named,
# and message 352 refusing to merge dates with numbers; then the first set
# opened through the menu and the program quits normally. Nothing is left
# beside either set (no in-use marker, no member, no merged set), and both
# are as they were but for their state tags.
#
#   cmake -DQUOREL=<program> -DDEMO=<demonstration folder> -DWORK=<empty folder> -P mergerefused.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work()
file(COPY ${DEMO}/monthly_temperature.xy ${DEMO}/sine_cosine.xy DESTINATION ${WORK})

quorel_open_lines(reopening ${WORK}/monthly_temperature.xy AGAIN)
quorel_start_lines(starting)
file(WRITE ${WORK}/script.txt
"${starting}click Feuille2.mnufusion1
# the introduction on the report page, message 344
click Feuille1.Commande1
box ok
dialog ${WORK}/monthly_temperature.xy
# the report page asks for the second set
click Feuille1.Commande1
dialog ${WORK}/sine_cosine.xy
# message 345: no other set, then confirmed
click Feuille3.Commande1
type feuille13.Text2 yes
click feuille13.commande1
# the name of the result, then message 352: dates and numbers do not merge
click Feuille3.Commande1
dialog ${WORK}/merged.xy
box ok
${reopening}wait Feuille2
click Feuille2.mnuquit1
")
quorel_run(${WORK}/script.txt ASWRITTEN)

expect_no_members(monthly_temperature sine_cosine merged)
if(EXISTS ${WORK}/merged.xy)
  message(FATAL_ERROR "the refused merge left merged.xy")
endif()
expect_same_past_tag("the dated set" ${DEMO}/monthly_temperature.xy ${WORK}/monthly_temperature.xy)
expect_same_past_tag("the numeric set" ${DEMO}/sine_cosine.xy ${WORK}/sine_cosine.xy)
