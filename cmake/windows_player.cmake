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
file(GLOB windows_player_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/player/windows/*.cpp)
list(APPEND windows_other_sources ${windows_player_sources} ${QUOR_BAKED_FONT_SOURCE}
  ${CMAKE_SOURCE_DIR}/tools/format/key_names.cpp ${CMAKE_SOURCE_DIR}/tools/format/name_suggestions.cpp
  ${CMAKE_SOURCE_DIR}/tools/commands/script_arguments.cpp)

set(windows_code_options -fno-exceptions -fno-asynchronous-unwind-tables -ffunction-sections -fdata-sections)
add_library(quor_windows_frame_code OBJECT ${windows_frame_sources})
add_library(quor_windows_other_code OBJECT ${windows_other_sources})
foreach(part quor_windows_frame_code quor_windows_other_code)
  target_include_directories(${part} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${part} PRIVATE ${QUOR_WARNINGS} ${windows_code_options})
endforeach()
target_compile_options(quor_windows_frame_code PRIVATE -O2)
target_compile_options(quor_windows_other_code PRIVATE -Os)

add_executable(quor-player WIN32)
target_link_libraries(quor-player PRIVATE quor_windows_frame_code quor_windows_other_code
  opengl32 gdi32 winmm)
# Linked without symbols: games are packed from the player as it is.
target_link_options(quor-player PRIVATE -static -municode -s LINKER:--gc-sections)
