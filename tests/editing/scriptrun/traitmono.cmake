# The intra-curve processing run end to end: a copy of the demonstration
# data set opened through the main window's menu, then Processing,
# Intra-curve: curve 1 with the formula "* 2" on y, curve 2 skipped; then
# the program quits. Read back: every ordinate of curve 1 is doubled and
# every other byte of the file is the copy's (the state tag apart).
# With -DHALF=<typed constant> and -DNUMERIC=<locale> the constant is a half
# typed as the locale writes it ("0,5" under a decimal comma), and every
# ordinate must be halved.
#
#   cmake -DQUOREL=<program> -DDEMO=<demo .xy> -DWORK=<empty folder> [-DHALF=0,5 -DNUMERIC=fr_FR.UTF-8] -P traitmono.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../common/scriptrun.cmake)
quorel_work(COPY ${DEMO})
if(DEFINED HALF)
  set(constant ${HALF})
  set(step -16)
  set(effect halved)
  set(locale LC_ALL=${NUMERIC})
else()
  set(constant 2)
  set(step 16)
  set(effect doubled)
  set(locale)
endif()

quorel_open_lines(opening ${data})
file(WRITE ${WORK}/script.txt
"${opening}click Feuille2.mnumonocourb1
# the explanation, message 344, the data set in use kept, no backup, no
# currency mode, the help's notice
box ok
box ok
box yes
box no
box no
box ok
# an operator step, *, confirmed, with the constant 2, no more steps,
# the formula confirmed, on y
type feuille13.Text2 1
click feuille13.commande1
type feuille13.Text2 3
click feuille13.commande1
box yes
box yes
type feuille13.Text2 ${constant}
click feuille13.commande1
box no
box yes
type feuille13.Text2 y
click feuille13.commande1
# curve 2 skipped, the closing message
box cancel
box ok
click Feuille2.mnuquit1
")

include(${CMAKE_CURRENT_LIST_DIR}/bytes.cmake)
quorel_run(${WORK}/script.txt ENV ${locale})

read_copy_and_file(${DEMO} ${data} GROWN 0)

le_int("${before}" 5 2 ncurves)
le_int("${before}" 103 4 count)
bytes_at("${before}" 5 -1 b)
math(EXPR points "62 * ${ncurves} + 105")

# A doubled double has its exponent one higher: its two top bytes grow by
# 0x10 and the six others stay (a zero stays zero); a halved one has it one
# lower.
math(EXPR last "${count} - 1")
foreach(k RANGE ${last})
  math(EXPR y "${points} + 30 * ${k} + 8")
  expect_kept("the low bytes of ordinate ${k} of curve 1" ${y} 6)
  le_int("${before}" ${y}+6 2 top)
  le_int("${after}" ${y}+6 2 newtop)
  math(EXPR exponent "${top} & 0x7FF0")
  if(exponent EQUAL 0)
    set(want ${top})
  else()
    math(EXPR want "${top} + ${step}")
  endif()
  if(NOT newtop EQUAL want)
    message(FATAL_ERROR "ordinate ${k} of curve 1 is not ${effect}")
  endif()
  # the rest of the record and the record's abscissa
  math(EXPR x "${points} + 30 * ${k}")
  expect_kept("the abscissa of point ${k} of curve 1" ${x} 8)
  expect_kept("bytes 17 to 30 of point ${k} of curve 1" ${y}+8 14)
endforeach()

# Everything before the points, the state tag apart, and everything after
# curve 1's points.
math(EXPR head "${points} - 5")
expect_kept("the general record or the curve records" 5 ${head})
math(EXPR rest "${points} + 30 * ${count}")
expect_kept("curve 2, the weights, the comments or the tunings" ${rest} -1)
