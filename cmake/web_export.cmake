# The web player, built once by the desktop build with emscripten (cmake/web_player.cmake) into
# web/ of the build directory, where `quor build --web` finds it. Debian's emcc needs node's
# modules on NODE_PATH to configure and link (cmake/web_player.cmake). Off where emscripten is missing, and in the sanitizer and fuzz builds,
# which check the desktop code.
find_program(QUOR_EMCMAKE emcmake)
find_file(QUOR_EMSCRIPTEN_TOOLCHAIN Emscripten.cmake PATHS /usr/share/emscripten/cmake/Modules/Platform NO_DEFAULT_PATH)
set(web_default OFF)
if(QUOR_EMCMAKE AND QUOR_EMSCRIPTEN_TOOLCHAIN AND NOT QUOR_SANITIZE AND NOT QUOR_TSAN AND NOT QUOR_FUZZ)
  set(web_default ON)
endif()
option(QUOR_WEB "Build the web player (needs emscripten)" ${web_default})

if(QUOR_WEB)
  include(ExternalProject)
  # The playground's compiler reads XML with pugixml built for WebAssembly from Debian's source
  # package, fetched once into a cache outside the build (scripts/debian-source).
  execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/debian-source pugixml
    OUTPUT_VARIABLE QUOR_PUGIXML_SOURCE OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE pugixml_fetch)
  if(NOT pugixml_fetch EQUAL 0)
    message(FATAL_ERROR "cannot fetch pugixml's Debian source package for the playground's compiler")
  endif()
  set(QUOR_WEB_PLAYER_DIR ${CMAKE_BINARY_DIR}/web)
  set(web_environment ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
  ExternalProject_Add(quor-web-player
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${QUOR_WEB_PLAYER_DIR}
    CONFIGURE_COMMAND ${web_environment} ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR} -B ${QUOR_WEB_PLAYER_DIR}
      -DCMAKE_TOOLCHAIN_FILE=${QUOR_EMSCRIPTEN_TOOLCHAIN} -DCMAKE_BUILD_TYPE=Release
      -DQUOR_WERROR=${QUOR_WERROR} -DQUOR_BAKED_FONT_SOURCE=${QUOR_BAKED_FONT_SOURCE}
      -DQUOR_PUGIXML_SOURCE=${QUOR_PUGIXML_SOURCE}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    DEPENDS quor_baked_font)
endif()
