# Warnings for our own code (JUCE's headers come in as system headers).
add_library(vx7_warnings INTERFACE)
target_compile_options(vx7_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)

# Precompiled framework headers. Nearly all of the time one of our files takes to compile is
# spent parsing JUCE's headers; every target that compiles our code instead loads them from one
# of two precompiled headers, each built once by a target of its own:
#   vx7_pch       the framework's headers (layers, application, generators, built-in data);
#   vx7_test_pch  the same and GoogleTest's (test support, test binaries, benchmarks, fuzz).
# A target reusing a precompiled header must compile with exactly the flags and definitions it
# was built with: the reusing targets take the framework's usage requirements and vx7_warnings
# like the two builders, and definitions of one target or file alone go on the source files that
# need them (the framework's headers never see them).
# On by default with clang (the instrumented builds), where a file then compiles in a third of
# the time. gcc's precompiled header of these modules is about 300 MB, which every compile maps
# and nearly all of it touches: the time saved parsing is spent again in the kernel, so the
# plain gcc build leaves it off (VX7_PCH=ON still works there).
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(vx7_pch_default ON)
else()
  set(vx7_pch_default OFF)
endif()
option(VX7_PCH "Compile our code against precompiled framework headers" ${vx7_pch_default})
set(VX7_PCH_HEADERS
    <juce_core/juce_core.h> <juce_events/juce_events.h> <juce_data_structures/juce_data_structures.h>
    <juce_graphics/juce_graphics.h> <juce_gui_basics/juce_gui_basics.h>
    <juce_audio_basics/juce_audio_basics.h> <juce_audio_devices/juce_audio_devices.h>
    <juce_audio_processors/juce_audio_processors.h>)

if(VX7_PCH)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # ccache needs gcc to name the precompiled header in its preprocessed output; a precompiled
    # header that does not fit the compile flags is said, not silently parsed as text.
    add_compile_options(-fpch-preprocess -Winvalid-pch)
  elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # No time stamp in the precompiled header, so that one restored by ccache is accepted.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
  add_library(vx7_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(vx7_pch PRIVATE vx7_juce vx7_warnings)
  target_precompile_headers(vx7_pch PRIVATE ${VX7_PCH_HEADERS})
endif()

# vx7_use_pch(group targets...): the targets reuse the precompiled header of group "framework"
# (vx7_pch) or "tests" (vx7_test_pch).
function(vx7_use_pch group)
  if(NOT VX7_PCH)
    return()
  endif()
  if(group STREQUAL "framework")
    set(from vx7_pch)
  elseif(group STREQUAL "tests")
    set(from vx7_test_pch)
  else()
    message(FATAL_ERROR "vx7_use_pch: unknown group '${group}'")
  endif()
  foreach(t IN LISTS ARGN)
    target_precompile_headers(${t} REUSE_FROM ${from})
  endforeach()
endfunction()

# Unity batches. A file of ours compiles mostly the framework's code: without precompiled
# headers (the plain gcc build) its headers are parsed again for every file, and in every build
# the inline code a file uses is generated (and, in the instrumented builds, instrumented) again
# for every file. Compiled a batch at a time, in one generated source that includes them, the
# files of a library or test folder pay for that once a batch: eight sources take a fifth to a
# quarter of the CPU time they take apart with gcc, and less than half in the instrumented clang
# builds. The generated sources include the files by paths relative to themselves (CMake's own
# UNITY_BUILD writes absolute ones), so that ccache serves a fresh clone in another folder. Names
# at file scope (anonymous namespaces and static functions included) must therefore be unique
# within a library or test folder, or the file is listed in VX7_UNITY_SEPARATE. 0 turns batches
# off.
set(VX7_UNITY_BATCH 8 CACHE STRING "Sources compiled together in one unity source (0: off)")
# Files compiled on their own (paths from the top of the tree): they define at file scope a name
# that another file of their library or folder defines too. Renaming is the other cure.
set(VX7_UNITY_SEPARATE
    src/editors/program/Pad_Edit.cpp
    src/editors/program/ProgramQB8Edit.cpp
    src/editors/setup/Multi_Switch.cpp
    src/librarian/Lib_Manager_Comp.cpp
    src/librarian/QelFile.cpp
    src/librarian/WriteSnd.cpp
    tests/link/FuzzFindingsTest.cpp
    tests/widgets/QelButTest.cpp)
# Files that set a switch of the framework's before its headers: compiled on their own, and
# without the precompiled header (which has the headers read already).
set(VX7_BEFORE_FRAMEWORK
    src/app/WindowEventWake.cpp)

# vx7_unity_sources(var name sources...): the sources to compile for target name: headers, the
# files with definitions of their own (vx7_test_paths) and those listed in VX7_UNITY_SEPARATE or
# VX7_BEFORE_FRAMEWORK as they are, the other .cpp files in generated batches of VX7_UNITY_BATCH.
function(vx7_unity_sources var name)
  if(NOT VX7_UNITY_BATCH GREATER 1)
    set(${var} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(out)
  set(batched)
  foreach(src IN LISTS ARGN)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
    get_source_file_property(defs ${src} COMPILE_DEFINITIONS)
    if(defs OR rel IN_LIST VX7_UNITY_SEPARATE OR rel IN_LIST VX7_BEFORE_FRAMEWORK OR NOT src MATCHES "\\.cpp$")
      list(APPEND out ${src})
    else()
      list(APPEND batched ${src})
    endif()
  endforeach()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/unity)
  set(text "")
  set(count 0)
  set(batch 0)
  list(LENGTH batched total)
  set(seen 0)
  foreach(src IN LISTS batched)
    file(RELATIVE_PATH inc ${dir} ${src})
    string(APPEND text "#include \"${inc}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR seen "${seen} + 1")
    if(count EQUAL VX7_UNITY_BATCH OR seen EQUAL total)
      set(file ${dir}/${name}_${batch}.cpp)
      file(CONFIGURE OUTPUT ${file} CONTENT "// Generated by cmake/Vx7Targets.cmake (unity batch of ${name}).\n${text}" @ONLY)
      # Included into a batch, a source counts as a header to gcc, which then takes every type
      # there that uses a file's anonymous namespace for a type that a header shares between
      # files (-Wsubobject-linkage). Each file is a source of its own here.
      set_source_files_properties(${file} PROPERTIES COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
      list(APPEND out ${file})
      set(text "")
      set(count 0)
      math(EXPR batch "${batch} + 1")
    endif()
  endforeach()
  set(${var} ${out} PARENT_SCOPE)
endfunction()

# The layers of src/, lowest first. A layer's library links only layers before it in this list,
# and a file of a layer (or of its test folder) includes only from the layers its library
# reaches through its links. The check of the includes (test "layer_includes") reads the
# rules that vx7_layer derives from this list and the links.
set(VX7_LAYERS model link widgets performance librarian editors/program editors/setup selectors app)

# vx7_layer_sources(var root folder patterns...): the files of a layer folder and its sub-folders,
# without those of another layer nested in it.
function(vx7_layer_sources var root folder)
  set(globs)
  foreach(p IN LISTS ARGN)
    list(APPEND globs ${root}/${folder}/${p})
  endforeach()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${globs})
  foreach(other IN LISTS VX7_LAYERS)
    string(FIND "${other}" "${folder}/" at)
    if(at EQUAL 0)
      list(FILTER files EXCLUDE REGEX "^${root}/${other}/")
    endif()
  endforeach()
  list(SORT files)
  set(${var} ${files} PARENT_SCOPE)
endfunction()

# vx7_layer(target folder deps...): a static library of every source in one layer folder of src/
# and its sub-folders; deps are the layer libraries it links. Main.cpp files are program entries
# and stay out of the libraries.
function(vx7_layer target folder)
  string(REGEX REPLACE "^src/" "" layer "${folder}")
  list(FIND VX7_LAYERS "${layer}" level)
  if(level LESS 0)
    message(FATAL_ERROR "vx7_layer: '${layer}' is not in VX7_LAYERS")
  endif()
  set(reach ${layer})
  foreach(dep IN LISTS ARGN)
    get_property(dep_layer GLOBAL PROPERTY VX7_LAYER_OF_${dep})
    if(NOT dep_layer)
      message(FATAL_ERROR "vx7_layer: ${target} links '${dep}', which is no layer defined before it")
    endif()
    list(FIND VX7_LAYERS "${dep_layer}" dep_level)
    if(NOT dep_level LESS level)
      message(FATAL_ERROR "vx7_layer: ${target} (${layer}) links ${dep} (${dep_layer}), a layer not below it")
    endif()
    get_property(dep_reach GLOBAL PROPERTY VX7_LAYER_REACH_${dep_layer})
    list(APPEND reach ${dep_reach})
  endforeach()
  list(REMOVE_DUPLICATES reach)
  set_property(GLOBAL PROPERTY VX7_LAYER_OF_${target} ${layer})
  set_property(GLOBAL PROPERTY VX7_LAYER_TARGET_${layer} ${target})
  set_property(GLOBAL PROPERTY VX7_LAYER_REACH_${layer} ${reach})

  vx7_layer_sources(srcs ${CMAKE_SOURCE_DIR}/src ${layer} *.cpp *.h)
  list(FILTER srcs EXCLUDE REGEX "/Main\\.cpp$")
  vx7_unity_sources(compiled ${target} ${srcs})
  add_library(${target} STATIC ${compiled} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC vx7_juce ${ARGN})
  target_link_libraries(${target} PRIVATE vx7_warnings)
  if(TARGET ${target}_data)
    target_link_libraries(${target} PUBLIC ${target}_data)
  endif()
  vx7_use_pch(framework ${target})
  foreach(src IN LISTS srcs)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
    if(rel IN_LIST VX7_BEFORE_FRAMEWORK)
      set_source_files_properties(${src} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()

# vx7_write_layer_rules(file): the layer order and what each layer reaches, for the include check.
function(vx7_write_layer_rules file)
  set(text "# Generated by vx7_write_layer_rules (cmake/Vx7Targets.cmake).\n")
  string(APPEND text "set(VX7_LAYERS ${VX7_LAYERS})\n")
  foreach(layer IN LISTS VX7_LAYERS)
    get_property(reach GLOBAL PROPERTY VX7_LAYER_REACH_${layer})
    if(NOT reach)
      message(FATAL_ERROR "layer '${layer}' of VX7_LAYERS has no vx7_layer")
    endif()
    string(APPEND text "set(VX7_REACH_${layer} ${reach})\n")
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "${text}")
endfunction()

# vx7_generator(target tool_var sources...): a build-time generator of built-in data. It is
# built here and its path is stored in tool_var; with VX7_HOST_TOOLS_DIR set (sanitizer and
# fuzzing builds), the generator of that plain build is run instead, so the built-in data is
# not drawn by instrumented code, and this build's copy is still compiled (and kept current).
set(VX7_HOST_TOOLS_DIR "" CACHE PATH "Folder of a plain build's generators (bin/) for sanitizer builds")
function(vx7_generator target tool_var)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE vx7_juce vx7_warnings)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  vx7_use_pch(framework ${target})
  if(VX7_HOST_TOOLS_DIR)
    set(${tool_var} ${VX7_HOST_TOOLS_DIR}/${target} PARENT_SCOPE)
  else()
    set(${tool_var} ${target} PARENT_SCOPE)
  endif()
endfunction()
