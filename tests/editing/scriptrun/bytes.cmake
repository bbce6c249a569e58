# Reading the bytes of a data file held as a hex text, for the script runs
# of the editing programs.
# The copy <copy> and the data file <file> read as hex texts into before and
# after; grown holds how many bytes the file grew by (negative when it
# shrank). GROWN <n>: the run fails unless the file grew by n bytes.
function(read_copy_and_file copy file)
  cmake_parse_arguments(PARSE_ARGV 2 read "" "GROWN" "")
  file(READ ${copy} b HEX)
  file(READ ${file} a HEX)
  string(LENGTH "${b}" blength)
  string(LENGTH "${a}" alength)
  math(EXPR g "(${alength} - ${blength}) / 2")
  if(DEFINED read_GROWN AND NOT g EQUAL read_GROWN)
    message(FATAL_ERROR "the data file grew by ${g} bytes, not ${read_GROWN}")
  endif()
  set(before "${b}" PARENT_SCOPE)
  set(after "${a}" PARENT_SCOPE)
  set(grown ${g} PARENT_SCOPE)
endfunction()
# A little-endian whole number of count bytes at byte offset (from 0) of a
# hex text.
function(le_int hex offset count out)
  set(value "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    math(EXPR at "2 * (${offset} + ${i})")
    string(SUBSTRING "${hex}" ${at} 2 byte)
    set(value "${byte}${value}")
  endforeach()
  math(EXPR value "0x${value}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()
# count bytes at byte offset of a hex text (count -1: to the end).
function(bytes_at hex offset count out)
  math(EXPR at "2 * (${offset})")
  if(count LESS 0)
    string(SUBSTRING "${hex}" ${at} -1 part)
  else()
    math(EXPR n "2 * ${count}")
    string(SUBSTRING "${hex}" ${at} ${n} part)
  endif()
  set(${out} "${part}" PARENT_SCOPE)
endfunction()
function(expect_same what a b)
  if(NOT "${a}" STREQUAL "${b}")
    message(FATAL_ERROR "${what} differs from the copy's")
  endif()
endfunction()
# Stops the test unless the count bytes of the data file (after) at byte
# offset <at> are those of the copy (before) at byte offset <from> (count
# -1: to the end); the offsets may be sums.
function(expect_moved what from at count)
  bytes_at("${before}" ${from} ${count} b)
  bytes_at("${after}" ${at} ${count} a)
  expect_same("${what}" "${b}" "${a}")
endfunction()
# The same at one offset of both: bytes the program left in place.
function(expect_kept what offset count)
  expect_moved("${what}" ${offset} ${offset} ${count})
endfunction()

