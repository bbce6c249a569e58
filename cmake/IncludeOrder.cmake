# The order of building held for headers too: a library's sources may include
# the headers of the libraries added above it, not of those added after it.
# The link order alone does not see an include of a later library's
# header-only state, which compiles and links whatever the order.
#
# The order is the order of the quorel_library() calls (quorel_library records
# each folder); the check runs once all libraries are added (configure step)
# and again as the CTest include_order, which re-reads the sources:
#   cmake -DQUOREL_SOURCE_DIR=<src> -DQUOREL_LIBRARY_FOLDERS=<f1|f2|...> -P IncludeOrder.cmake

# The includes of a later library's header that stay, one line each: every
# one reads the header-only state of its owner, which links nothing.
#   <including file, or folder/ for all its files>|<included header>|<why>
set(QUOREL_LATER_INCLUDES
  "messages/|shell/state.h|the shell's language letter and newline that every text of the catalogue is built with, and the chain flag an abandoned operation clears"
  "plot/frame/|plot/curves/state.h|the point tables, curve counts and current graph that the frame draws (the curves call the frame's routines, so they cannot be built first)"
  "surfaces/|plot/curves/state.h|the curve and point counts and the current graph that the polygons, windows and frames object size their work by"
  "surfaces/|options/plotoptions.h|the plot codes, fill style and border line that the polygons and form colours draw with"
  "surfaces/paper.cpp|plot/frame/state.h|the x bounds of the plot that place the paper's y axis"
)

# Appends the folder of a library to the order of building.
function(quorel_record_library folder)
  set_property(GLOBAL APPEND PROPERTY QUOREL_LIBRARY_FOLDERS ${folder})
endfunction()

# The exception entry that allows <file> to include <header>, or "".
function(quorel_later_include_reason file header out)
  set(${out} "" PARENT_SCOPE)
  foreach(entry ${QUOREL_LATER_INCLUDES})
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 where)
    list(GET fields 1 allowed)
    if(NOT allowed STREQUAL header)
      continue()
    endif()
    if(where STREQUAL file)
      set(${out} "${entry}" PARENT_SCOPE)
      return()
    endif()
    if(where MATCHES "/$")
      string(FIND "${file}" "${where}" at)
      get_filename_component(dir "${file}" DIRECTORY)
      if(at EQUAL 0 AND "${dir}/" STREQUAL where)
        set(${out} "${entry}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# The 1-based line of <file> that includes <header>.
function(quorel_include_line path header out)
  file(STRINGS "${path}" lines)
  set(n 0)
  foreach(line IN LISTS lines)
    math(EXPR n "${n} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"" AND CMAKE_MATCH_1 STREQUAL header)
      set(${out} ${n} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "?" PARENT_SCOPE)
endfunction()

# Fails with one line per include of a later library's header (file, line,
# header, both libraries) that QUOREL_LATER_INCLUDES does not list, and on an
# entry of the list that no include needs any more.
function(quorel_check_include_order source_dir folders)
  set(faults "")
  set(used "")
  foreach(folder ${folders})
    list(FIND folders "${folder}" rank)
    file(GLOB sources RELATIVE "${source_dir}" "${source_dir}/${folder}/*.cpp" "${source_dir}/${folder}/*.h")
    foreach(file ${sources})
      file(STRINGS "${source_dir}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line IN LISTS includes)
        if(NOT line MATCHES "\"([^\"]+)\"")
          continue()
        endif()
        set(header "${CMAKE_MATCH_1}")
        get_filename_component(owner "${header}" DIRECTORY)
        list(FIND folders "${owner}" owner_rank)
        if(owner_rank LESS_EQUAL rank)
          continue()
        endif()
        quorel_later_include_reason("${file}" "${header}" entry)
        if(entry)
          list(APPEND used "${entry}")
          continue()
        endif()
        quorel_include_line("${source_dir}/${file}" "${header}" n)
        string(APPEND faults
          "  ${file}:${n}: includes ${header}: library ${folder} is built before ${owner}\n")
      endforeach()
    endforeach()
  endforeach()
  foreach(entry ${QUOREL_LATER_INCLUDES})
    list(FIND used "${entry}" at)
    if(at EQUAL -1)
      string(APPEND faults "  listed but not included any more (drop it from cmake/IncludeOrder.cmake): ${entry}\n")
    endif()
  endforeach()
  if(faults)
    message(FATAL_ERROR
      "Includes of a later library's header (the order is that of the quorel_library "
      "calls of the top-level CMakeLists.txt): move the variable into the state of its "
      "first reader, reach the routine through a hook of the earlier library's links.h, "
      "or list the include with its reason in cmake/IncludeOrder.cmake.\n${faults}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  string(REPLACE "|" ";" folders "${QUOREL_LIBRARY_FOLDERS}")
  quorel_check_include_order("${QUOREL_SOURCE_DIR}" "${folders}")
endif()
