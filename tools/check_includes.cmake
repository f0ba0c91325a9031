# Reads every file of src/, tests/ and bench/, whatever its name, and refuses what would
# reach past the include roots, which give each folder exactly the folders it may link
# (src/CMakeLists.txt):
#  - an include (#include, #include_next, #import, also spelt %:, continued with a
#    backslash or written after a comment on its line) whose path holds ".." or starts
#    at "/";
#  - an include of a macro: what it names is not known here;
#  - a #define whose value holds a quoted or bracketed path that climbs with ".." or
#    starts at "/";
#  - a symbolic link anywhere in src/.
# Not read: CMake's own files (CMakeLists.txt, *.cmake), where "#" starts a comment, and
# a file with a NUL byte among its first 8000 (git's test for a binary file, such as a
# picture). The build runs this before any folder compiles, and again after any file
# changes, comes or goes (LISTED, a hash of the list of files, changes the command then):
#   cmake -DPROJECT_DIR=<the project's folder> -DSTAMP=<file> [-DLISTED=<hash>] -P tools/check_includes.cmake
cmake_minimum_required(VERSION 3.25)

# The lines a list would split, join or read as brackets stand as these meanwhile.
set(kSemicolon "<qeb-semicolon>")
set(kOpen "<qeb-open>")
set(kClose "<qeb-close>")

# The text as the compiler reads it: each block comment a space, one left open running
# to the end. Found by plain search: a regular expression over a comment of some
# thousand lines overflows CMake's stack.
function(without_comments text out)
  set(kept "")
  string(FIND "${text}" "/*" open)
  while(open GREATER_EQUAL 0)
    string(SUBSTRING "${text}" 0 ${open} before)
    string(APPEND kept "${before} ")
    math(EXPR open "${open} + 2")
    string(SUBSTRING "${text}" ${open} -1 text)
    string(FIND "${text}" "*/" close)
    if(close LESS 0)
      set(text "")
    else()
      math(EXPR close "${close} + 2")
      string(SUBSTRING "${text}" ${close} -1 text)
    endif()
    string(FIND "${text}" "/*" open)
  endwhile()
  set(${out} "${kept}${text}" PARENT_SCOPE)
endfunction()

# Where the line at `at` begins, or where the first line of the comment it begins inside
# begins, and so on back: what comes before a directive on its line to the compiler.
function(logical_line_start text at out)
  while(TRUE)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(FIND "${before}" "/*" open REVERSE)
    string(FIND "${before}" "*/" close REVERSE)
    math(EXPR inside "${open} + 2")
    if(open LESS 0 OR close GREATER_EQUAL inside)
      break()
    endif()
    string(SUBSTRING "${before}" 0 ${open} before)
    string(FIND "${before}" "\n" at REVERSE)
    math(EXPR at "${at} + 1")
  endwhile()
  set(${out} ${at} PARENT_SCOPE)
endfunction()

# The refusal for one directive (spliced, comments gone), or "".
function(refusal directive out)
  set(why "")
  if(directive MATCHES "^[ \t]*(#|%:)[ \t]*(include|include_next|import)([^A-Za-z0-9_].*)?$")
    string(STRIP "${CMAKE_MATCH_3}" argument)
    if(argument MATCHES "^(\"[^\"]*\"|<[^>]*>)")
      if(CMAKE_MATCH_1 MATCHES "^.(/|.*\\.\\.)")
        set(why "path")
      endif()
    else()
      set(why "macro")
    endif()
  elseif(directive MATCHES "^[ \t]*(#|%:)[ \t]*define[ \t](.*)$")
    string(REGEX MATCHALL "\"[^\"]*\"|<[^<>]*>" paths "${CMAKE_MATCH_2}")
    foreach(path IN LISTS paths)
      string(REGEX REPLACE "^.(.*).$" "\\1" path "${path}")
      string(STRIP "${path}" path)
      if(path MATCHES "(^|/)\\.\\.(/|$)")
        set(why "define")
      elseif(path MATCHES "^/.")
        set(why "define")
      endif()
    endforeach()
  endif()
  set(${out} "${why}" PARENT_SCOPE)
endfunction()

set(refused "")
set(reasons "")
foreach(folder src tests bench)
  file(GLOB_RECURSE files LIST_DIRECTORIES false ${PROJECT_DIR}/${folder}/*)
  foreach(file IN LISTS files)
    if(IS_SYMLINK ${file})
      if(folder STREQUAL "src")
        file(READ_SYMLINK ${file} target)
        string(APPEND refused "${file}: a symbolic link (to ${target})\n")
        list(APPEND reasons link)
      endif()
      continue()
    endif()
    if(file MATCHES "(/CMakeLists\\.txt|\\.cmake)$")
      continue()
    endif()
    file(READ ${file} head LIMIT 8000 HEX)
    if(head MATCHES "^(..)*00")
      continue()
    endif()
    file(READ ${file} text)
    string(REPLACE ";" "${kSemicolon}" text "${text}")
    string(REPLACE "[" "${kOpen}" text "${text}")
    string(REPLACE "]" "${kClose}" text "${text}")
    # Every directive with the lines a backslash continues it onto, and every line where
    # a "#" follows the end of a comment: "/* note */ #include" is a directive too, as a
    # comment is a space to the compiler.
    string(REGEX MATCHALL "(^|\n)([^\n]*\\*/)?[ \t]*(#|%:)([^\n]*\\\\\r?\n)*[^\n]*" directives "${text}")
    set(from 0)
    foreach(directive IN LISTS directives)
      # The same text may stand more than once: look from the last one found.
      string(SUBSTRING "${text}" ${from} -1 rest)
      string(FIND "${rest}" "${directive}" at)
      math(EXPR at "${from} + ${at}")
      string(LENGTH "${directive}" length)
      math(EXPR from "${at} + ${length}")

      string(REGEX REPLACE "^\n" "" written "${directive}")
      set(read "${written}")
      if(NOT written MATCHES "^[ \t]*(#|%:)")
        # After a comment: read from the line the comment began on.
        set(line_start ${at})
        if(directive MATCHES "^\n")
          math(EXPR line_start "${line_start} + 1")
        endif()
        logical_line_start("${text}" ${line_start} start)
        math(EXPR read_length "${from} - ${start}")
        string(SUBSTRING "${text}" ${start} ${read_length} read)
      endif()
      string(REGEX REPLACE "\\\\\r?\n" "" spliced "${read}")
      without_comments("${spliced}" spliced)
      refusal("${spliced}" why)
      if(NOT why)
        continue()
      endif()
      string(SUBSTRING "${text}" 0 ${at} before)
      string(REGEX MATCHALL "\n" newlines "${before}")
      list(LENGTH newlines line)
      if(directive MATCHES "^\n")
        math(EXPR line "${line} + 2")
      else()
        math(EXPR line "${line} + 1")
      endif()
      string(REGEX REPLACE "\\\\\r?\n.*" " \\\\ ..." written "${written}")
      string(REPLACE "${kSemicolon}" ";" written "${written}")
      string(REPLACE "${kOpen}" "[" written "${written}")
      string(REPLACE "${kClose}" "]" written "${written}")
      string(APPEND refused "${file}:${line}: ${written}\n")
      list(APPEND reasons ${why})
    endforeach()
  endforeach()
endforeach()

# What each kind of refusal asks for, said once under the lines refused.
set(rule_path "An include path may not hold \"..\" or start at \"/\": include another folder as \"folder/file.h\", and link the folder only where src/CMakeLists.txt allows it.")
set(rule_macro "An include names its file itself, in quotes or brackets: the path a macro gives cannot be checked.")
set(rule_define "A macro may not name a path that holds \"..\" or starts at \"/\": an include through it would reach past the include roots.")
set(rule_link "src/ holds no symbolic link: a link makes another folder part of this one, past the include roots.")
if(refused)
  foreach(reason path macro define link)
    if(reason IN_LIST reasons)
      string(APPEND refused "${rule_${reason}}\n")
    endif()
  endforeach()
  message(FATAL_ERROR "${refused}")
endif()
file(TOUCH ${STAMP})
