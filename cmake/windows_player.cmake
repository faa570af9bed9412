# The Windows player, cross-compiled: the engine on the Win32 backend (WGL, DirectSound), one static .exe
# that imports system DLLs only.
#
# Built like the Linux player (cmake/player_build.cmake): frame code keeps -O2, the rest is optimised
# for size, no exceptions, unused functions dropped. No link-time optimisation: mingw's GCC 12 fails
# inside it on code built with -Os.
include(${CMAKE_SOURCE_DIR}/cmake/player_frame_sources.cmake)
if(NOT QUOR_BAKED_FONT_SOURCE)
  message(FATAL_ERROR "The Windows build needs QUOR_BAKED_FONT_SOURCE: the baked glyphs a desktop build made")
endif()

quor_split_frame_sources("${QUOR_ENGINE_SOURCES}" windows_frame_sources windows_other_sources)
list(APPEND windows_other_sources ${QUOR_BAKED_FONT_SOURCE})

add_library(quor_engine_interface INTERFACE)
target_include_directories(quor_engine_interface INTERFACE ${CMAKE_SOURCE_DIR})

set(windows_code_options -fno-exceptions -fno-asynchronous-unwind-tables -ffunction-sections -fdata-sections)
add_library(quor_windows_frame_code OBJECT ${windows_frame_sources})
add_library(quor_windows_other_code OBJECT ${windows_other_sources})
foreach(part quor_windows_frame_code quor_windows_other_code)
  target_link_libraries(${part} PRIVATE quor_engine_interface)
  target_compile_options(${part} PRIVATE ${QUOR_WARNINGS} ${windows_code_options})
endforeach()
target_compile_options(quor_windows_frame_code PRIVATE -O2)
target_compile_options(quor_windows_other_code PRIVATE -Os)

# The player's own code and the tools' libraries it links are not frame code.
set(QUOR_TOOLS_CODE_OPTIONS ${windows_code_options} -Os)
add_subdirectory(tools)
