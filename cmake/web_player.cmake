# The web player: the engine on the browser backend (platform/web/, its fixed-function OpenGL
# layer platform/web/gl/, the baked font), compiled by emscripten into quor-web-player.js and
# quor-web-player.wasm, generic for every game: `quor build --web` copies them beside the game's
# data. Configured by a desktop build (cmake/web_export.cmake) with emscripten's toolchain file.
set(QUOR_CROSS_BUILD ON)
include(cmake/baked_font.cmake)

# What compiling against the engine needs: its headers, of which <GL/gl.h> is the fixed-function
# layer's, and the browser's compile options.
add_library(quor_engine_interface INTERFACE)
target_include_directories(quor_engine_interface BEFORE INTERFACE ${CMAKE_SOURCE_DIR}/platform/web/gl_api)
target_include_directories(quor_engine_interface INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_options(quor_engine_interface INTERFACE -include ${CMAKE_SOURCE_DIR}/platform/web/std_bit_cast.h)

add_library(quor_engine STATIC ${QUOR_ENGINE_SOURCES} ${QUOR_BAKED_FONT_SOURCE})
target_link_libraries(quor_engine PUBLIC quor_engine_interface)
# The engine and the player leave exceptions out. The tools' code that catches them compiles as
# emscripten compiles C++ by default, with catching left out: a throw there ends the program, as a
# fatal error does.
target_compile_options(quor_engine PRIVATE ${QUOR_WARNINGS} -fno-exceptions)

# The playground's compiler reads the text format with pugixml, built here by its own build from
# Debian's source package (cmake/web_export.cmake fetches it), without exceptions or XPath.
set(PUGIXML_NO_EXCEPTIONS ON CACHE BOOL "" FORCE)
set(PUGIXML_NO_XPATH ON CACHE BOOL "" FORCE)
add_subdirectory(${QUOR_PUGIXML_SOURCE} ${CMAKE_BINARY_DIR}/pugixml EXCLUDE_FROM_ALL)

add_subdirectory(tools)
