# Numbers typed with the locale's decimal separator in the add-data program,
# through the main window's menus: a copy of the demonstration set opened,
# then Add and either the manual insertion of the point (2.5, 2.5) as record
# 3 of curve 1 (MODE insert) or a new curve of the points (2.5, 2.5) and
# (3.75, 1.25) (MODE newcurve). The numbers are typed as the locale writes
# them: "2,5" under a decimal comma. Read back: the file grew by exactly
# what was added and holds the typed values, not their whole parts.
# LANG F runs it with the French menus.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DWORK=<empty folder> -DMODE=insert|newcurve
#         -DLANG=A|F -DNUMERIC=<locale> -DSEP=.|, -P adddecimal.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/bytes.cmake)
quorel_work(COPY ${DEMO})
file(SIZE ${data} before)

quorel_menus(${LANG})
quorel_inuse_lines(start ${add} EXPLANATION)

if(MODE STREQUAL "insert")
  # manual positioning, record 3 (of curve 1) confirmed, the point, no more
  # points, the end of the insertion
  quorel_answers(steps 2 1 3 ${yes} 2${SEP}5 2${SEP}5 "" N "")
  set(grown 30)
  set(points "2.5 2.5")
else()
  # one new curve, its two points, no more points, its name
  quorel_answers(steps 3 1 2${SEP}5 2${SEP}5 3${SEP}75 1${SEP}25 N typed)
  # a curve record and two points
  set(grown 122)
  set(points "2.5 2.5" "3.75 1.25")
endif()

quorel_open_lines(opening ${data} LANG ${LANG})
file(WRITE ${WORK}/script.txt
"${opening}${start}${steps}# no consistency check
box no
click Feuille2.${quit}
")
quorel_run(${WORK}/script.txt ENV LC_ALL=${NUMERIC})

file(SIZE ${data} after)
math(EXPR growth "${after} - ${before}")
if(NOT growth EQUAL grown)
  message(FATAL_ERROR "the data file grew by ${growth} bytes, not ${grown}")
endif()

# The little-endian doubles of the values typed, x then y as a point record
# begins.
set(double_2.5 "0000000000000440")
set(double_3.75 "0000000000000e40")
set(double_1.25 "000000000000f43f")
file(READ ${data} bytes HEX)
foreach(point IN LISTS points)
  separate_arguments(xy UNIX_COMMAND "${point}")
  list(GET xy 0 x)
  list(GET xy 1 y)
  string(FIND "${bytes}" "${double_${x}}${double_${y}}" at)
  math(EXPR odd "${at} % 2")
  if(at EQUAL -1 OR odd)
    message(FATAL_ERROR "no point record holds (${x}, ${y}) as typed: the decimal part was lost")
  endif()
endforeach()
expect_no_members(sine_cosine)
