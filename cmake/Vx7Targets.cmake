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
