# Warnings for our own code (JUCE's headers come in as system headers).
add_library(vx7_warnings INTERFACE)
target_compile_options(vx7_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)

# vx7_layer(target folder deps...): a static library of every source in one src folder.
# Main.cpp files are program entries and stay out of the libraries.
function(vx7_layer target folder)
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/Main\\.cpp$")
  add_library(${target} STATIC ${srcs} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC vx7_juce ${ARGN})
  target_link_libraries(${target} PRIVATE vx7_warnings)
  if(TARGET ${target}_data)
    target_link_libraries(${target} PUBLIC ${target}_data)
  endif()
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
  if(VX7_HOST_TOOLS_DIR)
    set(${tool_var} ${VX7_HOST_TOOLS_DIR}/${target} PARENT_SCOPE)
  else()
    set(${tool_var} ${target} PARENT_SCOPE)
  endif()
endfunction()
