# The player's engine: the engine's sources built again, for a small executable that runs frames at full speed.
#
# The code frames spend their time in (per pixel, vertex, model, sample or instruction) keeps the
# build type's optimisation; the rest (loading, set-up, the window, one-off commands) is optimised
# for size. Nothing in the player catches an exception (a fatal error ends the process), so it is
# built without them and without unwind tables. Unused functions are dropped at the link, the whole
# program is optimised across files where the compiler can, and the executable is not
# position-independent (no run-time relocations for every table of pointers).
include(${CMAKE_SOURCE_DIR}/cmake/player_frame_sources.cmake)

# Debug and sanitizer builds link the engine library itself, so the player is checked like the rest.
if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR QUOR_SANITIZE OR QUOR_TSAN OR QUOR_FUZZ)
  set(QUOR_SMALL_PLAYER OFF)
  function(quor_link_player_engine target)
    quor_link_engine(${target})
  endfunction()
  return()
endif()

set(QUOR_SMALL_PLAYER ON)
include(CheckIPOSupported)
check_ipo_supported(RESULT player_lto LANGUAGES CXX)
# The player that games are packed from travels to other machines: by default it links SDL2 and the
# C++ runtime in and bakes the default font's glyphs in, so that a game needs nothing installed
# beside it but the C library and an OpenGL driver (cmake/portable_sdl2.cmake).
option(QUOR_PORTABLE_PLAYER "Link SDL2 and the C++ runtime into the player and bake its font in" ON)
add_library(quor_player_interface INTERFACE)
set(QUOR_PORTABLE_PLAYER_BUILT ${QUOR_PORTABLE_PLAYER})
if(QUOR_PORTABLE_PLAYER)
  include(${CMAKE_SOURCE_DIR}/cmake/portable_sdl2.cmake)
  quor_engine_sources(player_sources sdl sdl/baked_glyphs headless posix baked_font)
  list(APPEND player_sources ${QUOR_BAKED_FONT_SOURCE})
  target_include_directories(quor_player_interface INTERFACE ${CMAKE_SOURCE_DIR})
  target_link_libraries(quor_player_interface INTERFACE quor_portable_sdl2 ${QUOR_SYSTEM_LIBGL} Threads::Threads)
  target_link_options(quor_player_interface INTERFACE -static-libstdc++ -static-libgcc)
else()
  set(player_sources ${QUOR_ENGINE_SOURCES})
  target_link_libraries(quor_player_interface INTERFACE quor_engine_interface)
endif()
quor_split_frame_sources("${player_sources}" player_frame_sources player_other_sources)

set(QUOR_PLAYER_CODE_OPTIONS -fno-exceptions -fno-asynchronous-unwind-tables -ffunction-sections -fdata-sections
  -fno-pie -fno-plt)

add_library(quor_player_frame_code OBJECT ${player_frame_sources})
add_library(quor_player_other_code OBJECT ${player_other_sources})
foreach(part quor_player_frame_code quor_player_other_code)
  target_link_libraries(${part} PRIVATE quor_player_interface)
  target_compile_options(${part} PRIVATE ${QUOR_WARNINGS} ${QUOR_PLAYER_CODE_OPTIONS})
  set_target_properties(${part} PROPERTIES INTERPROCEDURAL_OPTIMIZATION ${player_lto})
  if(QUOR_PORTABLE_PLAYER)
    # Compiled against the headers SDL2's own build installs.
    add_dependencies(${part} portable-sdl2-build)
  endif()
endforeach()
target_compile_options(quor_player_other_code PRIVATE -Os)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Branch targets are not padded to cache-line boundaries (clang never pads them); functions and
  # loops still are.
  target_compile_options(quor_player_frame_code PRIVATE -falign-jumps=1 -falign-labels=1)
endif()

# Links the player's build of the engine into an executable (the player, or a benchmark that
# measures it).
function(quor_link_player_engine target)
  target_link_libraries(${target} PRIVATE quor_player_frame_code quor_player_other_code quor_player_interface)
  target_compile_options(${target} PRIVATE ${QUOR_WARNINGS})
  set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION ${player_lto})
  # Code generation of an optimised link takes these from the link line, not from the objects.
  target_link_options(${target} PRIVATE -fno-exceptions -fno-asynchronous-unwind-tables -fno-plt -no-pie
    LINKER:--gc-sections LINKER:--as-needed LINKER:-z,noseparate-code)
endfunction()
