# The layer check: every file under src/<layer>/ includes only from the layers its library
# reaches (its own, and those it links directly or through another layer); every file under
# tests/<layer>/ the same, plus tests/support/. Fails naming each file and line that does not.
#
#   cmake -DVX7_SOURCE_DIR=<top of the tree> -DVX7_LAYER_RULES=<build>/LayerRules.cmake
#         -P cmake/CheckLayerIncludes.cmake
#
# LayerRules.cmake is written by the configure step (vx7_write_layer_rules) from VX7_LAYERS and
# the links of the vx7_layer calls: VX7_LAYERS (lowest first) and VX7_REACH_<layer>.
cmake_minimum_required(VERSION 3.22)

if(NOT VX7_SOURCE_DIR OR NOT VX7_LAYER_RULES)
  message(FATAL_ERROR "usage: cmake -DVX7_SOURCE_DIR=... -DVX7_LAYER_RULES=... -P CheckLayerIncludes.cmake")
endif()
include(${VX7_LAYER_RULES})

# Longest layers first, so that editors/program is found before a layer "editors" would be.
set(by_length)
foreach(layer IN LISTS VX7_LAYERS)
  string(LENGTH "${layer}" n)
  math(EXPR key "1000 - ${n}")
  list(APPEND by_length "${key}|${layer}")
endforeach()
list(SORT by_length)
list(TRANSFORM by_length REPLACE "^[0-9]+\\|" "")

# layer_of(var path): the layer a path relative to src/ or tests/ lies in, or "".
function(layer_of var path)
  foreach(layer IN LISTS by_length)
    string(FIND "${path}" "${layer}/" at)
    if(at EQUAL 0)
      set(${var} ${layer} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${var} "" PARENT_SCOPE)
endfunction()

set(faults)
set(checked 0)

# check_tree(root): every file under root/<layer>/ (root is src or tests).
function(check_tree root)
  file(GLOB_RECURSE files LIST_DIRECTORIES false
       ${VX7_SOURCE_DIR}/${root}/*.h ${VX7_SOURCE_DIR}/${root}/*.hpp
       ${VX7_SOURCE_DIR}/${root}/*.cpp ${VX7_SOURCE_DIR}/${root}/*.cc ${VX7_SOURCE_DIR}/${root}/*.inl)
  list(SORT files)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH rel ${VX7_SOURCE_DIR}/${root} ${file})
    layer_of(layer "${rel}")
    if(layer STREQUAL "")
      if(root STREQUAL "src")
        list(APPEND faults "${root}/${rel}: lies in no layer folder (VX7_LAYERS), so no library builds it")
      endif()
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    set(allowed ${VX7_REACH_${layer}})
    get_filename_component(dir ${file} DIRECTORY)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
    set(text "")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" target "${line}")
      # A path relative to the including file ("../widgets/X.h") counts where it points.
      if(target MATCHES "^\\.\\.?/")
        get_filename_component(abs "${dir}/${target}" ABSOLUTE)
        set(target "")
        foreach(top src tests)
          string(FIND "${abs}" "${VX7_SOURCE_DIR}/${top}/" at)
          if(at EQUAL 0)
            file(RELATIVE_PATH target ${VX7_SOURCE_DIR}/${top} ${abs})
          endif()
        endforeach()
      endif()
      layer_of(from "${target}")
      if(from STREQUAL "" OR from IN_LIST allowed)
        continue()
      endif()
      # The line number of the first such include.
      if(text STREQUAL "")
        file(READ ${file} text)
      endif()
      string(FIND "${text}" "${line}" at)
      set(number "?")
      if(at GREATER_EQUAL 0)
        string(SUBSTRING "${text}" 0 ${at} head)
        string(REGEX MATCHALL "\n" breaks "${head}")
        list(LENGTH breaks number)
        math(EXPR number "${number} + 1")
      endif()
      string(REPLACE ";" ", " reach "${allowed}")
      list(APPEND faults
           "${root}/${rel}:${number}: layer ${layer} includes \"${target}\" of layer ${from}, which it does not reach (it reaches: ${reach})")
    endforeach()
  endforeach()
  set(faults ${faults} PARENT_SCOPE)
  set(checked ${checked} PARENT_SCOPE)
endfunction()

check_tree(src)
check_tree(tests)

if(faults)
  list(LENGTH faults n)
  foreach(f IN LISTS faults)
    message("${f}")
  endforeach()
  string(REPLACE ";" ", " order "${VX7_LAYERS}")
  message(FATAL_ERROR "layer check: ${n} include(s) across the layers' order (lowest first: ${order})")
endif()
message("layer check: ${checked} files, every include within its layer's reach")
