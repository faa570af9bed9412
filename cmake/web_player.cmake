# The web player: the engine on the browser backend (platform/web/, its fixed-function OpenGL
# layer platform/web/gl/, the baked font), compiled by emscripten into quor-web-player.js and
# quor-web-player.wasm, generic for every game: `quor build --web` copies them beside the game's
# data. Configured by a desktop build (cmake/web_export.cmake) with emscripten's toolchain file.
set(QUOR_CROSS_BUILD ON)
include(cmake/baked_font.cmake)

# WebAssembly never traps on floating-point exceptions and always rounds to nearest: there is
# nothing to mask.
list(REMOVE_ITEM QUOR_ENGINE_SOURCES ${CMAKE_SOURCE_DIR}/platform/float_environment.cpp)

add_library(quor_engine STATIC ${QUOR_ENGINE_SOURCES} ${QUOR_BAKED_FONT_SOURCE})
# The engine's <GL/gl.h> is the fixed-function layer's.
target_include_directories(quor_engine BEFORE PUBLIC ${CMAKE_SOURCE_DIR}/platform/web/gl_api)
target_include_directories(quor_engine PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(quor_engine PUBLIC -include ${CMAKE_SOURCE_DIR}/platform/web/std_bit_cast.h
  -fno-exceptions)
target_compile_options(quor_engine PRIVATE ${QUOR_WARNINGS})

# The test mode parses its settings as quor render does.
add_executable(quor-web-player tools/web_player/main.cpp tools/web_player/web_test_run.cpp
  tools/commands/script_arguments.cpp tools/format/key_names.cpp tools/format/name_suggestions.cpp)
target_compile_options(quor-web-player PRIVATE ${QUOR_WARNINGS})
# Every engine object, for the classes that register themselves (CMake's WHOLE_ARCHIVE feature
# does not know emscripten's linker).
target_link_libraries(quor-web-player PRIVATE -Wl,--whole-archive quor_engine -Wl,--no-whole-archive)
target_link_options(quor-web-player PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -fno-exceptions
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/web/quor_sound.js" "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/platform/web/quor_page.js")
set_target_properties(quor-web-player PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
set_property(TARGET quor-web-player APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/quor_sound.js
  ${CMAKE_SOURCE_DIR}/platform/web/quor_page.js)
