# The helpers that declare the tree's libraries, tests and benchmarks, and the
# settings every target of ours compiles with.

include(${CMAKE_CURRENT_LIST_DIR}/IncludeOrder.cmake)

# Every library, test and tool links quorel_settings rather than the settings
# being set globally, so that third-party code compiled in the tree (none
# yet) and the projects that include ours keep their own.
#   - warnings: -Wall -Wextra
#   - no implicit conversion between QString and 8-bit strings: a byte string
#     becomes a text only through a named codec, never by accident. Test
#     sources (target property QUOREL_TEST_SOURCES) may still write a text as
#     a plain ASCII literal, the readable form of their tables of cases and
#     expectations; the other direction stays closed to them too.
#   - the sanitizers, when QUOREL_SANITIZE is on (scripts/build.sh sanitize)
add_library(quorel_settings INTERFACE)
target_compile_options(quorel_settings INTERFACE -Wall -Wextra)
target_compile_definitions(quorel_settings INTERFACE
  $<$<NOT:$<BOOL:$<TARGET_PROPERTY:QUOREL_TEST_SOURCES>>>:QT_NO_CAST_FROM_ASCII>
  QT_NO_CAST_TO_ASCII)
if(QUOREL_SANITIZE)
  # Undefined behaviour stops the program at its first report, so that a report
  # fails the test that caused it instead of scrolling past in its output.
  set(sanitize -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_options(quorel_settings INTERFACE ${sanitize})
  target_link_options(quorel_settings INTERFACE ${sanitize})
endif()
# How many times slower than a plain build the sanitized programs run: every
# test's time limit and the scenarios' own waits are that many times longer
# (the script driver's waits scale in the program, platform/ui/script.cpp).
set(QUOREL_TIME_SCALE 1)
if(QUOREL_SANITIZE)
  set(QUOREL_TIME_SCALE 4)
endif()
math(EXPR QUOREL_UNIT_TIMEOUT "120 * ${QUOREL_TIME_SCALE}")

# The precompiled header of stable Qt Core and standard headers, made once by
# quorel_runtime and reused by every library whose flags match (with GCC a
# header made with other flags would be ignored, so each library is checked by
# -Winvalid-pch, which CMake turns on).
set(QUOREL_PCH ${CMAKE_SOURCE_DIR}/cmake/pch/stable.h)
set(QUOREL_PCH_OWNER quorel_runtime)

# Stops the configuration when a dependency is not defined yet: CMake would
# accept a link to a target added later, so the order of building in the
# top-level CMakeLists.txt would be a comment only.
function(quorel_require_defined user)
  foreach(dep ${ARGN})
    if(dep MATCHES "^quorel_" AND NOT TARGET ${dep})
      message(FATAL_ERROR
        "${user} depends on ${dep}, which is not defined yet: add ${dep} before ${user} "
        "(a library may only link what is added above it)")
    endif()
  endforeach()
endfunction()

# quorel_library(<target> <folder> [DEPS libs...])
# One static library per folder: every .cpp/.h under the folder (not its
# sub-folders that are libraries of their own) is compiled into it.
function(quorel_library target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  quorel_require_defined(${target} ${ARG_DEPS})
  quorel_record_library(${folder})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp
       ${CMAKE_SOURCE_DIR}/${folder}/*.h
       ${CMAKE_SOURCE_DIR}/${folder}/*.qrc)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC quorel_settings ${ARG_DEPS})
  if(target STREQUAL QUOREL_PCH_OWNER)
    target_precompile_headers(${target} PRIVATE ${QUOREL_PCH})
  else()
    target_precompile_headers(${target} REUSE_FROM ${QUOREL_PCH_OWNER})
  endif()
endfunction()

# The settings of the test sources: no optimisation, which halves their compile
# time (a test runs its code once; the libraries under test stay optimised).
function(quorel_test_settings target)
  set_target_properties(${target} PROPERTIES QUOREL_TEST_SOURCES ON)
  target_compile_options(${target} PRIVATE -O0)
  target_link_libraries(${target} PRIVATE quorel_settings)
endfunction()

# quorel_test(<folder> [DEPS libs...] [EXCLUDE <filter>] [PROGRAM_RUNS <filter>])
# One GoogleTest executable per folder of tests/, with the shared test main
# and its precompiled header of GoogleTest and Qt Core. The tests matching
# EXCLUDE (a GoogleTest filter) are left to a CTest of their own; those
# matching PROGRAM_RUNS start the program on a script and are labelled
# "scriptrun", as the program's script runs are.
function(quorel_test folder)
  cmake_parse_arguments(ARG "" "EXCLUDE;PROGRAM_RUNS" "DEPS" ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  quorel_require_defined(test_${name} ${ARG_DEPS})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE quorel_testmain ${ARG_DEPS})
  quorel_test_settings(test_${name})
  target_precompile_headers(test_${name} REUSE_FROM quorel_testmain)
  set(apart ${ARG_EXCLUDE} ${ARG_PROGRAM_RUNS})
  set(filter)
  if(apart)
    list(JOIN apart ":" apart)
    set(filter TEST_FILTER "-${apart}")
  endif()
  # The listing of a sanitized test program on a loaded machine takes longer
  # than GoogleTest's 5 s, and one listing that times out stops the whole
  # CTest run.
  gtest_discover_tests(test_${name}
    ${filter}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES TIMEOUT ${QUOREL_UNIT_TIMEOUT}
               ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  if(ARG_PROGRAM_RUNS)
    gtest_discover_tests(test_${name}
      TEST_FILTER ${ARG_PROGRAM_RUNS}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 120
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES TIMEOUT ${QUOREL_UNIT_TIMEOUT}
                 ENVIRONMENT QT_QPA_PLATFORM=offscreen
                 LABELS scriptrun)
  endif()
endfunction()

# quorel_tool(<target> <sources...> DEPS libs...)
# A program of tools/ or tests/ built with the tree's settings.
function(quorel_tool target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  quorel_require_defined(${target} ${ARG_DEPS})
  add_executable(${target} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${target} PRIVATE quorel_settings ${ARG_DEPS})
endfunction()

# quorel_bench(<name> DEPS libs...)
# One Google Benchmark program, bench/<name>.cpp, built as <name>.
function(quorel_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  quorel_require_defined(${name} ${ARG_DEPS})
  add_executable(${name} ${CMAKE_SOURCE_DIR}/bench/${name}.cpp)
  target_link_libraries(${name} PRIVATE quorel_settings ${ARG_DEPS} benchmark::benchmark)
endfunction()
