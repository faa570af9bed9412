# SDL2 for the portable player, linked in statically: Debian 12's own SDL2 source package
# (scripts/debian-source), built once per build directory with only the subsystems the player uses.
#
# The system's window, sound and input libraries (X11, Wayland with libdecor, KMS/DRM, ALSA,
# PulseAudio, PipeWire, D-Bus, udev) are loaded at run time, as SDL does when built this way, so
# that a machine without one of them skips that driver instead of refusing to start the game.
# OpenGL itself comes from the system's libGL.so.1, which every OpenGL driver provides.
execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/debian-source libsdl2
  OUTPUT_VARIABLE sdl2_source RESULT_VARIABLE sdl2_fetched OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT sdl2_fetched EQUAL 0 OR NOT EXISTS ${sdl2_source}/CMakeLists.txt)
  message(FATAL_ERROR "The portable player needs Debian's SDL2 source (scripts/debian-source libsdl2 "
    "failed); configure with -DQUOR_PORTABLE_PLAYER=OFF to pack games with a player that links the system's SDL2")
endif()

include(ExternalProject)
# Sized like the player's own code: unused functions dropped at the link, no unwind tables (nothing
# unwinds through SDL). GCC's link-time optimisation takes SDL in with the player's code.
set(sdl2_code_options "-ffunction-sections -fdata-sections -fno-asynchronous-unwind-tables")
if(CMAKE_C_COMPILER_ID STREQUAL "GNU" AND player_lto)
  string(APPEND sdl2_code_options " -flto=auto -fno-fat-lto-objects")
endif()
set(sdl2_prefix ${CMAKE_BINARY_DIR}/portable-sdl2)
set(sdl2_library ${sdl2_prefix}/lib/libSDL2.a)
# Built from a copy, because one switch is set in a source file: SDL's dynamic API, which lets a
# library named in the environment (SDL_DYNAMIC_API) replace the SDL linked in, and which keeps
# every SDL function alive in the link. The player links SDL in so as to find none at run time.
ExternalProject_Add(portable-sdl2-build
  DOWNLOAD_COMMAND ${CMAKE_COMMAND} -E copy_directory ${sdl2_source} <SOURCE_DIR>
  PATCH_COMMAND sed -i "s/^#define SDL_DYNAMIC_API 1$/#define SDL_DYNAMIC_API 0/" <SOURCE_DIR>/src/dynapi/SDL_dynapi.h
  SOURCE_DIR ${sdl2_prefix}/source
  BINARY_DIR ${sdl2_prefix}/build
  INSTALL_DIR ${sdl2_prefix}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX=<INSTALL_DIR> -DCMAKE_INSTALL_LIBDIR=lib
             -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
             "-DCMAKE_C_FLAGS=${sdl2_code_options}"
             -DCMAKE_AR=${CMAKE_C_COMPILER_AR} -DCMAKE_RANLIB=${CMAKE_C_COMPILER_RANLIB}
             -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON -DSDL2_DISABLE_UNINSTALL=ON
             # What the player does not use.
             -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF
             -DSDL_SENSOR=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF -DSDL_VULKAN=OFF
             -DSDL_IBUS=OFF -DSDL_LIBSAMPLERATE=OFF -DSDL_RPATH=OFF
             # Sound servers that Debian's own SDL2 leaves out as well.
             -DSDL_JACK=OFF -DSDL_ESD=OFF -DSDL_ARTS=OFF -DSDL_NAS=OFF -DSDL_SNDIO=OFF
             # Every system library SDL talks to, loaded when the game starts rather than linked.
             -DSDL_X11_SHARED=ON -DSDL_WAYLAND_SHARED=ON -DSDL_WAYLAND_LIBDECOR_SHARED=ON -DSDL_KMSDRM_SHARED=ON
             -DSDL_ALSA_SHARED=ON -DSDL_PULSEAUDIO_SHARED=ON -DSDL_PIPEWIRE_SHARED=ON
  BUILD_BYPRODUCTS ${sdl2_library}
  USES_TERMINAL_BUILD OFF)

# Imported include folders must exist when the build is generated, before SDL2 is installed.
file(MAKE_DIRECTORY ${sdl2_prefix}/include/SDL2)
add_library(quor_portable_sdl2 STATIC IMPORTED)
set_target_properties(quor_portable_sdl2 PROPERTIES IMPORTED_LOCATION ${sdl2_library})
target_include_directories(quor_portable_sdl2 INTERFACE ${sdl2_prefix}/include/SDL2)
target_link_libraries(quor_portable_sdl2 INTERFACE ${CMAKE_DL_LIBS} m)

# libGL.so.1 (GLX and OpenGL in one), rather than libOpenGL.so.0, which fewer desktops install.
find_library(QUOR_SYSTEM_LIBGL NAMES GL REQUIRED)
