# Configures the project once for each case, with a change planted in its build files
# (run once the project is read, before tools/check_folders.cmake), and compares the
# outcome with the folder rules: the configuration stops with the rule's message, or
# goes through.
#   cmake -DPROJECT=<the project's folder> -DSCRATCH=<empty folder> -DGENERATOR=<generator>
#         -DCOMPILER=<C++ compiler> -P check_folders_test.cmake
cmake_minimum_required(VERSION 3.25)

# Each case: its name, the message it must stop with (a regular expression over the
# message joined into one line; "" when it must go through), and what it plants.
set(cases)
function(add_case name expected plant)
  set(case_${name}_expected "${expected}" PARENT_SCOPE)
  set(case_${name}_plant "${plant}" PARENT_SCOPE)
  set(cases ${cases} ${name} PARENT_SCOPE)
endfunction()

set(kSees "src/panel sees only its own include root and those of the folders it links")
set(kNoPrecompiled "no precompiled header may be read before its code")
set(kScales "[^ ]*/src/engine/scales\\.h")
set(kHands "to every target that links it \\(INTERFACE_SOURCES\\): a source compiles only in its own target")

add_case(nothing_planted "" "")
add_case(precompiled_header_on_a_folder_library
  "qeb_panel compiles with the precompiled header ${kScales} \\(PRECOMPILE_HEADERS\\): ${kSees}.*; ${kNoPrecompiled}"
  [=[target_precompile_headers(qeb_panel PRIVATE ${PROJECT_SOURCE_DIR}/src/engine/scales.h)]=])
add_case(precompiled_header_of_a_system_header
  "qeb_panel compiles with the precompiled header <vector> \\(PRECOMPILE_HEADERS\\)"
  [=[target_precompile_headers(qeb_panel PRIVATE <vector>)]=])
add_case(precompiled_header_through_a_linked_library
  "qeb_panel compiles with the precompiled header ${kScales} \\(through engine_header\\): ${kSees}.*; ${kNoPrecompiled}"
  [=[add_library(engine_header INTERFACE)
     target_precompile_headers(engine_header INTERFACE ${PROJECT_SOURCE_DIR}/src/engine/scales.h)
     target_link_libraries(qeb_panel PRIVATE engine_header)]=])
add_case(precompiled_header_reused_from_another_target
  "qeb_panel compiles with the precompiled header of engine_header \\(PRECOMPILE_HEADERS_REUSE_FROM\\): ${kSees}"
  [=[file(WRITE ${PROJECT_BINARY_DIR}/engine_header.cpp "")
     add_library(engine_header STATIC ${PROJECT_BINARY_DIR}/engine_header.cpp)
     target_precompile_headers(engine_header PRIVATE ${PROJECT_SOURCE_DIR}/src/engine/scales.h)
     target_precompile_headers(qeb_panel REUSE_FROM engine_header)]=])
# A target that compiles no folder's code may have one.
add_case(precompiled_header_on_another_target ""
  [=[file(WRITE ${PROJECT_BINARY_DIR}/engine_header.cpp "")
     add_library(engine_header STATIC ${PROJECT_BINARY_DIR}/engine_header.cpp)
     target_precompile_headers(engine_header PRIVATE ${PROJECT_SOURCE_DIR}/src/engine/scales.h)]=])
add_case(source_handed_on_by_the_core
  "qeb_core hands [^ ]*/src/engine/clock\\.cpp ${kHands}"
  [=[target_sources(qeb_core INTERFACE ${PROJECT_SOURCE_DIR}/src/engine/clock.cpp)]=])
add_case(source_handed_on_by_a_folder_library
  "qeb_engine hands \\$<BUILD_INTERFACE:[^ ]*/src/engine/clock\\.cpp> ${kHands}"
  [=[target_sources(qeb_engine INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src/engine/clock.cpp>)]=])
# What was refused before, and what goes through: a compiler launcher, a source of
# the library's own.
add_case(include_directory_of_another_folder
  "qeb_panel includes from [^ ]*/include_roots/engine: ${kSees}.*; no include directory or include option may add another"
  [=[target_include_directories(qeb_panel PRIVATE ${PROJECT_BINARY_DIR}/include_roots/engine)]=])
add_case(compiler_launcher ""
  [=[set_property(TARGET qeb_panel PROPERTY CXX_COMPILER_LAUNCHER env)]=])
add_case(private_source_of_its_own_folder ""
  [=[target_sources(qeb_panel PRIVATE ${PROJECT_SOURCE_DIR}/src/panel/pause.cpp)]=])

# The start of the first error a configuration printed, short enough to read.
function(first_error output out)
  string(FIND "${output}" "CMake Error" at)
  if(at LESS 0)
    set(at 0)
  endif()
  string(SUBSTRING "${output}" ${at} 200 said)
  set(${out} "${said}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(name IN LISTS cases)
  set(plant ${SCRATCH}/plant.cmake)
  file(WRITE ${plant} "function(plant)\n${case_${name}_plant}\nendfunction()\ncmake_language(DEFER CALL plant)\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${PROJECT} -B ${SCRATCH}/build -G ${GENERATOR}
                          -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_PROJECT_INCLUDE=${plant}
                          -DQEB_BUILD_GUI=OFF -DQEB_BUILD_TESTS=OFF -DQEB_BUILD_BENCH=OFF
                  RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_QUIET)
  string(REGEX REPLACE "\n *" " " output "${output}")
  set(expected "${case_${name}_expected}")
  if(expected)
    if(result EQUAL 0)
      string(APPEND failures "  ${name}: went through, expected to stop\n")
    elseif(NOT output MATCHES "${expected}")
      first_error("${output}" said)
      string(APPEND failures "  ${name}: stopped otherwise: ${said}\n")
    endif()
  elseif(NOT result EQUAL 0)
    first_error("${output}" said)
    string(APPEND failures "  ${name}: stopped, expected to go through: ${said}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "The folder check does not hold to the folder rules:\n${failures}")
endif()
