# Refuses every include whose path holds ".." or starts at "/": such a path reaches
# past the include roots, which give each folder exactly the folders it may link
# (src/CMakeLists.txt). The build runs it before any folder compiles, and again after
# any source changes:
#   cmake -DPROJECT_DIR=<the project's folder> -DSTAMP=<file> -P tools/check_includes.cmake
cmake_minimum_required(VERSION 3.25)

set(refused "")
foreach(folder src tests bench)
  file(GLOB_RECURSE files LIST_DIRECTORIES false ${PROJECT_DIR}/${folder}/*.h ${PROJECT_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    # A quick look first; the line numbers only for a file that holds such an include.
    file(STRINGS ${file} suspect REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](/|[^>\"]*\\.\\.)")
    if(NOT suspect)
      continue()
    endif()
    file(STRINGS ${file} lines)  # one element a line, empty lines kept
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")
        set(path ${CMAKE_MATCH_1})
        if(path MATCHES "\\.\\." OR path MATCHES "^/")
          string(APPEND refused "${file}:${number}: ${line}\n")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(refused)
  message(FATAL_ERROR "${refused}"
          "An include path may not hold \"..\" or start at \"/\": include another folder as "
          "\"folder/file.h\", and link the folder only where src/CMakeLists.txt allows it.")
endif()
file(TOUCH ${STAMP})
