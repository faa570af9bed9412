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
  --pre-js ${CMAKE_SOURCE_DIR}/platform/web/quor_page.js)
set_target_properties(quor-web-player PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
set_property(TARGET quor-web-player APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/quor_page.js)

# The playground's compiler: the quor tool's build and check commands on the same engine, one run
# per module instance (a fatal error ends the instance as it ends the tool's process). The code
# that only dump needs catches exceptions, which this build leaves out, and stays out.
add_library(quor_pugixml STATIC ${QUOR_PUGIXML_SOURCE}/src/pugixml.cpp)
target_include_directories(quor_pugixml SYSTEM PUBLIC ${QUOR_PUGIXML_SOURCE}/src)
target_compile_definitions(quor_pugixml PUBLIC PUGIXML_NO_EXCEPTIONS)
target_compile_options(quor_pugixml PRIVATE -fno-exceptions)
file(GLOB compiler_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/format/*.cpp ${CMAKE_SOURCE_DIR}/tools/language/*.cpp
  ${CMAKE_SOURCE_DIR}/tools/reference/*.cpp)
list(FILTER compiler_sources EXCLUDE REGEX ".*/(code_source|expression_decompiler|xml_project_writer|dump_locals)\\.cpp$")
add_executable(quor-playground-compiler tools/playground_compiler/main.cpp ${compiler_sources}
  tools/commands/build_command.cpp tools/commands/check_command.cpp tools/commands/command_arguments.cpp
  tools/commands/project_building.cpp tools/commands/standard_output.cpp tools/commands/tool_command.cpp
  tools/commands/playground_export.cpp tools/commands/web_export.cpp)
target_compile_options(quor-playground-compiler PRIVATE ${QUOR_WARNINGS})
target_link_libraries(quor-playground-compiler PRIVATE quor_pugixml
  -Wl,--whole-archive quor_engine -Wl,--no-whole-archive)
target_link_options(quor-playground-compiler PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -sENVIRONMENT=worker -sMODULARIZE=1
  -sEXPORT_NAME=QuorCompiler -sINVOKE_RUN=0 -sEXPORTED_RUNTIME_METHODS=FS,callMain -fno-exceptions)
set_target_properties(quor-playground-compiler PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs")
