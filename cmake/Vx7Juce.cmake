# JUCE is compiled once, into one static library that the application, every test
# binary and every benchmark link. The modules are linked privately so that their
# sources are compiled here only; their include paths and definitions are re-exported.

set(VX7_JUCE_MODULES
    juce_core juce_events juce_data_structures juce_graphics juce_gui_basics
    juce_audio_basics juce_audio_devices juce_audio_processors juce_gui_extra)

add_library(vx7_juce STATIC)
set(vx7_juce_defs
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_STANDALONE_APPLICATION=1
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_USE_XRANDR=1
    JUCE_JACK=0
    JUCE_ALSA=1
    JUCE_PLUGINHOST_VST3=0
    JUCE_PLUGINHOST_AU=0
    JUCE_PLUGINHOST_LADSPA=0
    JUCE_PLUGINHOST_LV2=0
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1
    $<$<CONFIG:Debug>:JUCE_DEBUG=1>
    $<$<NOT:$<CONFIG:Debug>>:NDEBUG=1>)
target_compile_definitions(vx7_juce PUBLIC ${vx7_juce_defs})

foreach(m IN LISTS VX7_JUCE_MODULES)
  target_link_libraries(vx7_juce PRIVATE juce::${m})
  target_include_directories(vx7_juce SYSTEM INTERFACE
      $<TARGET_PROPERTY:juce::${m},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(vx7_juce INTERFACE
      $<TARGET_PROPERTY:juce::${m},INTERFACE_COMPILE_DEFINITIONS>)
endforeach()
target_link_libraries(vx7_juce PRIVATE juce::juce_recommended_config_flags)
target_link_libraries(vx7_juce PUBLIC juce::pkgconfig_JUCE_IMG_LINUX_DEPS Threads::Threads ${CMAKE_DL_LIBS})
set_target_properties(vx7_juce PROPERTIES POSITION_INDEPENDENT_CODE ON)

# In the instrumented builds the framework keeps the address (or thread) checks, which catch our
# inputs overrunning its buffers or racing in its code, and leaves out the undefined-behaviour
# checks, which report on code that is not ours to change (it passes the null data of an empty
# MemoryBlock with a length of 0 to memcpy and memcmp, for one). The fuzzer's coverage stays on
# in the modules that outside bytes pass through (text, files, MIDI messages) and is left out
# of the drawing and windowing modules. The framework then compiles in about half the time.
if(VX7_SANITIZE MATCHES "undefined")
  target_compile_options(vx7_juce PRIVATE -fno-sanitize=undefined)
endif()
if(VX7_FUZZ)
  foreach(m IN LISTS VX7_JUCE_MODULES)
    if(NOT m MATCHES "^juce_(core|audio_basics)$")
      get_target_property(module_sources juce::${m} INTERFACE_SOURCES)
      set_source_files_properties(${module_sources} PROPERTIES COMPILE_OPTIONS -fno-sanitize=fuzzer-no-link)
    endif()
  endforeach()
endif()
