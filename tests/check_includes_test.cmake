# Runs tools/check_includes.cmake over a folder of small files, one case each, and
# compares the lines it refuses with the lines the compiler reads as a directive that
# climbs past the include roots. (A .cmake file, so the check does not read these cases
# in the project itself.)
#   cmake -DCHECK=<tools/check_includes.cmake> -DSCRATCH=<empty folder> -P check_includes_test.cmake
cmake_minimum_required(VERSION 3.25)

# Each case: its name, the line the check must refuse (0: none), and its text.
set(cases)
function(add_case name line text)
  set(case_${name}_line ${line} PARENT_SCOPE)
  set(case_${name}_text "${text}" PARENT_SCOPE)
  set(cases ${cases} ${name} PARENT_SCOPE)
endfunction()

# After a comment on its line: a comment is a space to the compiler.
add_case(after_comment 1 [=[/* note */ #include "../engine/scales.h"]=])
add_case(after_empty_comment 1 [=[/**/#include "../engine/scales.h"]=])
add_case(after_two_comments 1 [=[/* a */ /* b */ #include "../engine/scales.h"]=])
add_case(after_comment_begun_a_line_before 2 [=[/* note
   more */ #include "../engine/scales.h"]=])
add_case(after_comments_begun_two_lines_before 3 [=[/* a
 b */ /* c
 */ #include "../engine/scales.h"]=])
add_case(after_comment_below_a_closed_one 2 [=[/* a */ int a;
/* note */ #include "../engine/scales.h"]=])
add_case(after_comment_holding_an_opening 2 [=[/* a /* b
 */ #include "../engine/scales.h"]=])
add_case(digraph_after_comment 1 [=[/* a */ %:include "../engine/scales.h"]=])
add_case(include_next_from_root_after_comment 1 [=[/**/%: include_next </usr/include/x.h>]=])
add_case(define_after_comment 1 [=[/* a */ #define SCALES "../engine/scales.h"]=])
add_case(macro_after_comment 1 [=[/* a */ #include SCALES]=])
add_case(continued_after_comment 1 [=[/* a */ #include \
  "../engine/scales.h"]=])

# What was refused before.
add_case(plain 1 [=[#include "../engine/scales.h"]=])
add_case(digraph 2 [=[#include <vector>
  %:include "../engine/scales.h"]=])
add_case(continued 1 [=[#include \
"../engine/scales.h"]=])
add_case(define_from_root 1 [=[# define SCALES "/home/me/qeb/src/engine/scales.h"]=])

# Not a directive that climbs: a mention in a comment or a string, a system header or
# the folder's own after a comment, a "#" after code (the compiler's stray "#").
add_case(mention_in_comment 0 [=[/* #include "../engine/scales.h" */]=])
add_case(mention_in_comment_over_lines 0 [=[/* see #include "../engine/scales.h"
   over two lines */]=])
add_case(mention_in_line_comment 0 [=[// /* a */ #include "../engine/scales.h"]=])
add_case(mention_in_string 0 [=[const char* s = "#include \"../engine/scales.h\"";]=])
add_case(mention_in_string_after_comment_end 0 [=[const char* s = "*/ #include \"../x.h\"";]=])
add_case(mention_in_string_after_comment 0 [=[const char* s = "/* a */ #include \"../x.h\"";]=])
add_case(system_header_after_comment 0 [=[/* note */ #include <vector>]=])
add_case(own_folder_after_comment 0 [=[/* note */ #include "engine/scales.h"]=])
add_case(after_code_and_comment 0 [=[int y; /* a */ #include "../engine/scales.h"]=])
add_case(after_code_and_comment_begun_a_line_before 0 [=[int y; /* a
 */ #include "../engine/scales.h"]=])
add_case(between_comments_and_code 0 [=[/* a */ y /* b */ #include "../engine/scales.h"]=])

# A comment of some thousand lines hides nothing after it, nor before it.
string(REPEAT "a line of a long note\n" 3000 long_note)
add_case(before_long_comment 1 "#include \"../engine/scales.h\"\n/* ${long_note}*/\n")
add_case(after_long_comment 3002 "/* ${long_note}*/\n#include \"../engine/scales.h\"\n")
add_case(after_long_comment_on_its_line 3001 "/* ${long_note}*/ #include \"../engine/scales.h\"\n")

file(REMOVE_RECURSE ${SCRATCH})
foreach(name IN LISTS cases)
  file(WRITE ${SCRATCH}/src/engine/${name}.cpp "${case_${name}_text}\n")
endforeach()
file(MAKE_DIRECTORY ${SCRATCH}/tests ${SCRATCH}/bench)
execute_process(COMMAND ${CMAKE_COMMAND} -DPROJECT_DIR=${SCRATCH} -DSTAMP=${SCRATCH}/stamp -P ${CHECK}
                RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_QUIET)
if(NOT output MATCHES "An include path may not hold")
  string(SUBSTRING "${output}" 0 200 output)
  message(FATAL_ERROR "The include check ended (${result}) without naming its rules: ${output}")
endif()
# One refusal a line, whatever the width the message was wrapped to.
string(REGEX REPLACE "\n *" " " output "${output}")

set(failures "")
foreach(name IN LISTS cases)
  string(REGEX MATCHALL "/src/engine/${name}\\.cpp:[0-9]+:" found "${output}")
  string(REGEX REPLACE "[^;]*:([0-9]+):" "\\1" found "${found}")
  if(NOT found)
    set(found 0)
  endif()
  if(NOT found STREQUAL case_${name}_line)
    string(APPEND failures "  ${name}: refused at line ${found}, expected ${case_${name}_line}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The include check does not read these cases as the compiler does (0: not refused):\n${failures}")
endif()
