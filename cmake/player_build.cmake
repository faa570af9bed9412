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
quor_split_frame_sources("${QUOR_ENGINE_SOURCES}" player_frame_sources player_other_sources)

include(CheckIPOSupported)
check_ipo_supported(RESULT player_lto LANGUAGES CXX)
set(QUOR_PLAYER_CODE_OPTIONS -fno-exceptions -fno-asynchronous-unwind-tables -ffunction-sections -fdata-sections
  -fno-pie -fno-plt)

add_library(quor_player_frame_code OBJECT ${player_frame_sources})
add_library(quor_player_other_code OBJECT ${player_other_sources})
foreach(part quor_player_frame_code quor_player_other_code)
  target_link_libraries(${part} PRIVATE quor_engine_interface)
  target_compile_options(${part} PRIVATE ${QUOR_WARNINGS} ${QUOR_PLAYER_CODE_OPTIONS})
  set_target_properties(${part} PROPERTIES INTERPROCEDURAL_OPTIMIZATION ${player_lto})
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
  target_link_libraries(${target} PRIVATE quor_player_frame_code quor_player_other_code quor_engine_interface)
  target_compile_options(${target} PRIVATE ${QUOR_WARNINGS})
  set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION ${player_lto})
  # Code generation of an optimised link takes these from the link line, not from the objects.
  target_link_options(${target} PRIVATE -fno-exceptions -fno-asynchronous-unwind-tables -fno-plt -no-pie
    LINKER:--gc-sections LINKER:--as-needed LINKER:-z,noseparate-code)
endfunction()
