# The configure-time half of the folder rules (docs/layout.md), included by
# src/CMakeLists.txt and run once CMake has read the whole project: every target that
# compiles a folder's code links only the folder's allowed links and sees only the
# include roots of the folder and of the folders it links, however a link, an include
# directory, an include option or a precompiled header was added. What it reads, for
# each such target:
#  - the target's own include directories, compile options and flags, and those of each
#    of its sources, and its precompiled headers (none is allowed, nor one reused);
#  - every library it links, at any depth: a project library's include directories
#    (system ones too), compile options and precompiled headers count as the folder's
#    own, and what it links as the folder's links. A library from outside the project
#    (Qt) is linked only where the table names it, and is taken as it comes;
#  - the variables of the target's directory that add include paths of their own.
# Before that, no target of the project may hand a source on to what links it.

# A link or a directory as this build reads it: $<LINK_ONLY:x> (a static library's
# private link), $<BUILD_INTERFACE:x> and $<TARGET_NAME_IF_EXISTS:x> are x;
# $<INSTALL_INTERFACE:x> is nothing here. Any other expression stays as it is, so a
# rule compares it whole and refuses it.
function(qeb_build_form item out)
  if(item MATCHES "^\\$<INSTALL_INTERFACE:")
    set(item "")
  endif()
  while(item MATCHES "^\\$<(LINK_ONLY|BUILD_INTERFACE|TARGET_NAME_IF_EXISTS):(.*)>$")
    set(item "${CMAKE_MATCH_2}")
  endwhile()
  set(${out} "${item}" PARENT_SCOPE)
endfunction()

# A folder's links as a message shows them.
function(qeb_listed_links folder out)
  string(REPLACE ";" " " listed "${QEB_LINKS_${folder}}")
  if(NOT listed)
    set(listed "none")
  endif()
  set(${out} "${listed}" PARENT_SCOPE)
endfunction()

# Stops the configuration for a target of src/<folder> that sees more than its table
# gives. `through` names where it was found, or is empty for the target itself; a
# fifth argument, if any, says what may not add to the roots, in place of include
# directories and options.
function(qeb_refuse_folder_rule target folder what through)
  if(through)
    set(through " (${through})")
  endif()
  set(rule "no include directory or include option may add another")
  if(ARGC GREATER 4)
    set(rule "${ARGV4}")
  endif()
  qeb_listed_links(${folder} listed)
  message(FATAL_ERROR "${target} ${what}${through}: src/${folder} sees only its own include root and "
                      "those of the folders it links, QEB_LINKS_${folder} in src/CMakeLists.txt (${listed}); "
                      "${rule}")
endfunction()

# Refuses a precompiled header: the compiler reads it before every source, by its own
# path, whatever the include roots.
function(qeb_check_precompiled target folder headers where)
  if(headers)
    string(REPLACE ";" " " headers "${headers}")
    qeb_refuse_folder_rule(${target} ${folder} "compiles with the precompiled header ${headers}" "${where}"
                           "no precompiled header may be read before its code")
  endif()
endfunction()

# Refuses every directory of a list that is none of `roots` (the caller's).
function(qeb_check_directories target folder directories where)
  foreach(directory IN LISTS directories)
    qeb_build_form("${directory}" directory)
    if(directory AND NOT directory IN_LIST roots)
      qeb_refuse_folder_rule(${target} ${folder} "includes from ${directory}" "${where}")
    endif()
  endforeach()
endfunction()

# Refuses an include option in a list of compile options or a string of flags: -I, any
# -i option (-isystem, -iquote, -idirafter, -include, -imacros, ...), --include..., /I
# and /external:I, also inside an expression, after SHELL: or -Wp,.
function(qeb_check_options target folder options where)
  foreach(option IN LISTS options)
    if(option MATCHES "(^|[ :>,])(-I|-i[a-z]+|--include|/I|[-/]external:I)[^ >]*( +[^ >-][^ >]*)?")
      string(REGEX REPLACE "^[ :>,]" "" option "${CMAKE_MATCH_0}")
      qeb_refuse_folder_rule(${target} ${folder} "compiles with the include option ${option}" "${where}")
    endif()
  endforeach()
endfunction()

# The folders whose code a target compiles: the folder its QEB_FOLDER property names
# (qeb_layer sets it), and that of every source it has in src/<folder>/.
function(qeb_folders_compiled target out)
  get_target_property(folders ${target} QEB_FOLDER)
  if(NOT folders)
    set(folders "")
  endif()
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(sources ${target} SOURCES)
    get_target_property(dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${dir}")
      file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}/src" "${source}")
      if(path MATCHES "^([^/.][^/]*)/" AND CMAKE_MATCH_1 IN_LIST QEB_LAYERS)
        list(APPEND folders ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endif()
  list(REMOVE_DUPLICATES folders)
  set(${out} "${folders}" PARENT_SCOPE)
endfunction()

# One target against the rules of src/<folder>.
function(qeb_check_folder_target target folder)
  qeb_allowed_libraries(${folder} may_link)
  list(APPEND may_link qeb_${folder})
  set(roots ${PROJECT_BINARY_DIR}/include_roots/${folder})
  foreach(link IN LISTS QEB_LINKS_${folder})
    if(link IN_LIST QEB_LAYERS)
      list(APPEND roots ${PROJECT_BINARY_DIR}/include_roots/${link})
    endif()
  endforeach()

  # The target itself: its directories, options and flags, and those of its sources.
  foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES)
    get_target_property(directories ${target} ${property})
    qeb_check_directories(${target} ${folder} "${directories}" "")
  endforeach()
  foreach(property COMPILE_OPTIONS INTERFACE_COMPILE_OPTIONS COMPILE_FLAGS)
    get_target_property(options ${target} ${property})
    qeb_check_options(${target} ${folder} "${options}" "${property}")
  endforeach()
  foreach(property PRECOMPILE_HEADERS INTERFACE_PRECOMPILE_HEADERS)
    get_target_property(headers ${target} ${property})
    qeb_check_precompiled(${target} ${folder} "${headers}" "${property}")
  endforeach()
  get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  if(reused)
    qeb_check_precompiled(${target} ${folder} "of ${reused}" "PRECOMPILE_HEADERS_REUSE_FROM")
  endif()
  get_target_property(type ${target} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      get_filename_component(name "${source}" NAME)
      get_source_file_property(directories "${source}" TARGET_DIRECTORY ${target} INCLUDE_DIRECTORIES)
      qeb_check_directories(${target} ${folder} "${directories}" "on ${name}")
      foreach(property COMPILE_OPTIONS COMPILE_FLAGS)
        get_source_file_property(options "${source}" TARGET_DIRECTORY ${target} ${property})
        qeb_check_options(${target} ${folder} "${options}" "${property} of ${name}")
      endforeach()
    endforeach()
  endif()

  # The variables of its directory that reach every target there.
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH shown_dir "${PROJECT_SOURCE_DIR}" "${dir}")
  get_directory_property(current DIRECTORY ${dir} DEFINITION CMAKE_INCLUDE_CURRENT_DIR)
  get_directory_property(standard DIRECTORY ${dir} DEFINITION CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES)
  if(current OR standard)
    qeb_refuse_folder_rule(${target} ${folder} "includes from ${dir} ${standard}"
                           "CMAKE_INCLUDE_CURRENT_DIR or CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES of ${shown_dir}")
  endif()
  set(flag_variables CMAKE_CXX_FLAGS)
  foreach(config ${CMAKE_BUILD_TYPE} ${CMAKE_CONFIGURATION_TYPES} Debug Release RelWithDebInfo MinSizeRel)
    string(TOUPPER ${config} config)
    list(APPEND flag_variables CMAKE_CXX_FLAGS_${config})
  endforeach()
  list(REMOVE_DUPLICATES flag_variables)
  foreach(variable IN LISTS flag_variables)
    get_directory_property(flags DIRECTORY ${dir} DEFINITION ${variable})
    qeb_check_options(${target} ${folder} "${flags}" "${variable} of ${shown_dir}")
  endforeach()

  # Every library it links, at any depth. A project library that is no folder's, as
  # qeb_core, is looked through: what it links and carries counts as the target's own.
  set(pending ${target})
  set(seen ${target})
  while(pending)
    list(POP_FRONT pending library)
    set(properties INTERFACE_LINK_LIBRARIES)
    if(library STREQUAL target)
      list(APPEND properties LINK_LIBRARIES)
    endif()
    foreach(property IN LISTS properties)
      get_target_property(links ${library} ${property})
      foreach(link IN LISTS links)
        # ::@(...) marks the entries another folder's CMakeLists.txt added.
        if(NOT link OR link MATCHES "^::@")
          continue()
        endif()
        qeb_build_form("${link}" link)
        if(TARGET "${link}")
          get_target_property(aliased ${link} ALIASED_TARGET)
          if(aliased)
            set(link ${aliased})
          endif()
        endif()
        if(NOT link OR link IN_LIST seen)
          continue()
        endif()
        list(APPEND seen ${link})
        set(project_library FALSE)
        if(TARGET ${link})
          get_target_property(imported ${link} IMPORTED)
          if(NOT imported)
            set(project_library TRUE)
          endif()
        endif()
        set(folder_library FALSE)
        if(link MATCHES "^qeb_(.*)$" AND CMAKE_MATCH_1 IN_LIST QEB_LAYERS)
          set(folder_library TRUE)
        endif()
        if((folder_library OR NOT project_library) AND NOT link IN_LIST may_link)
          set(through "")
          if(NOT library STREQUAL target)
            set(through " (through ${library})")
          endif()
          qeb_listed_links(${folder} listed)
          message(FATAL_ERROR "${target} links ${link}${through}, which src/${folder} may not link: "
                              "its links are QEB_LINKS_${folder} in src/CMakeLists.txt (${listed})")
        endif()
        if(project_library)
          list(APPEND pending ${link})
        endif()
      endforeach()
    endforeach()
    if(library STREQUAL target)
      continue()
    endif()
    foreach(property INTERFACE_INCLUDE_DIRECTORIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES)
      get_target_property(directories ${library} ${property})
      qeb_check_directories(${target} ${folder} "${directories}" "through ${library}")
    endforeach()
    get_target_property(options ${library} INTERFACE_COMPILE_OPTIONS)
    qeb_check_options(${target} ${folder} "${options}" "through ${library}")
    get_target_property(headers ${library} INTERFACE_PRECOMPILE_HEADERS)
    qeb_check_precompiled(${target} ${folder} "${headers}" "through ${library}")
  endwhile()
endfunction()

# Every target of the project, in every directory.
function(qeb_all_targets dir out)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  get_directory_property(subdirectories DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    qeb_all_targets(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Runs once the whole project is read (deferred to the project's top folder, which does
# not see the table's variables: they come as global properties).
function(qeb_check_folders)
  get_property(QEB_LAYERS GLOBAL PROPERTY QEB_LAYERS)
  foreach(folder IN LISTS QEB_LAYERS)
    get_property(QEB_LINKS_${folder} GLOBAL PROPERTY QEB_LINKS_${folder})
  endforeach()
  qeb_all_targets(${PROJECT_SOURCE_DIR} targets)
  # A source handed on through a library compiles in every target that links it, with
  # that target's include roots, whatever folder it comes from.
  foreach(target IN LISTS targets)
    get_target_property(handed ${target} INTERFACE_SOURCES)
    if(handed)
      string(REPLACE ";" " " handed "${handed}")
      message(FATAL_ERROR "${target} hands ${handed} to every target that links it (INTERFACE_SOURCES): "
                          "a source compiles only in its own target, with its folder's include roots; "
                          "no library of the project may give its links a source")
    endif()
  endforeach()
  # The folders' own libraries first, lowest first, so that a fault is named where it lies.
  set(ordered)
  foreach(folder IN LISTS QEB_LAYERS)
    foreach(target qeb_${folder} qeb_${folder}_headers)
      if(TARGET ${target})
        list(APPEND ordered ${target})
      endif()
    endforeach()
  endforeach()
  list(APPEND ordered ${targets})
  list(REMOVE_DUPLICATES ordered)
  foreach(target IN LISTS ordered)
    qeb_folders_compiled(${target} folders)
    foreach(folder IN LISTS folders)
      qeb_check_folder_target(${target} ${folder})
    endforeach()
  endforeach()
endfunction()
