# Fails when a parameterised test suite has no name generator: GoogleTest then numbers
# its cases (".../0", ".../1"), and ctest names them by their parameter's bytes, which
# say nothing and change with the bytes. Fails too when a case's parameter, as a failing
# case prints it ("where GetParam() = ..."), is bytes or longer than 200 characters: its
# type wants a PrintTo beside it. Run by ctest over every test program:
#   cmake "-DPROGRAMS=<program>|<program>..." -P tests/check_test_names.cmake
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" programs "${PROGRAMS}")
set(unnamed "")
set(unreadable "")
foreach(program IN LISTS programs)
  execute_process(COMMAND ${program} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE result
                  ERROR_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${program} --gtest_list_tests failed (${result})")
  endif()
  string(REPLACE ";" "," listing "${listing}")  # a list separator to CMake
  string(REPLACE "\n" ";" lines "${listing}")
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^  [^ ]+  # GetParam\\(\\) = (.*)$")
      set(parameter "${CMAKE_MATCH_1}")
      string(LENGTH "${parameter}" length)
      if(parameter MATCHES "[0-9]+-byte object" OR length GREATER 200)
        string(REGEX REPLACE "^  ([^ ]+) .*" "\\1" case "${line}")
        string(SUBSTRING "${parameter}" 0 60 start)
        string(APPEND unreadable "  ${program}: ${suite}${case} prints ${start}... (${length} characters)\n")
      endif()
    endif()
    string(REGEX REPLACE "  # .*" "" line "${line}")  # the printed parameters
    if(line MATCHES "^[^ ]")
      set(suite "${line}")
      if(suite MATCHES "/[0-9]+\\.$")
        string(APPEND unnamed "  ${program}: ${suite}\n")
      endif()
    elseif(line MATCHES "^  (.*/[0-9]+)$")
      string(APPEND unnamed "  ${program}: ${suite}${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
endforeach()

if(unnamed)
  message(FATAL_ERROR "Parameterised tests named only by a number:\n${unnamed}"
                      "Give INSTANTIATE_TEST_SUITE_P a name generator (its fourth argument) that names each case.")
endif()
if(unreadable)
  message(FATAL_ERROR "Parameters a failing case would print as bytes or at length:\n${unreadable}"
                      "Give the parameter's type a short PrintTo beside it (a few fields that name the case).")
endif()
