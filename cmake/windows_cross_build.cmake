# The Windows player (quor-player.exe), cross-compiled beside the native build when mingw-w64 is installed.
#
# A build of its own in windows/ inside this one, configured with cmake/mingw-w64-x86_64.cmake; it is
# rebuilt with the native build, so that tests and `quor build --windows` find it current. Sanitizer and
# fuzz builds leave it out: they check the engine, and the Release build already checks this player.
find_program(QUOR_MINGW_CXX x86_64-w64-mingw32-g++-posix)
set(windows_default OFF)
if(QUOR_MINGW_CXX AND NOT QUOR_SANITIZE AND NOT QUOR_TSAN AND NOT QUOR_FUZZ)
  set(windows_default ON)
endif()
option(QUOR_WINDOWS "Build the Windows player (needs g++-mingw-w64-x86-64-posix)" ${windows_default})
if(NOT QUOR_WINDOWS)
  return()
endif()

include(ExternalProject)
set(QUOR_WINDOWS_PLAYER ${CMAKE_BINARY_DIR}/windows/quor-player.exe)
ExternalProject_Add(windows-player
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/windows
  CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
             -DCMAKE_BUILD_TYPE=Release -DQUOR_WERROR=${QUOR_WERROR} -DQUOR_BAKED_FONT_SOURCE=${QUOR_BAKED_FONT_SOURCE}
  BUILD_BYPRODUCTS ${QUOR_WINDOWS_PLAYER}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  DEPENDS quor_baked_font
  USES_TERMINAL_BUILD OFF)
