# The default font's glyphs baked at build time (platform/baked_font/), for backends without a
# font system (the browser, Windows): quor-font-baker (tools/programs/font_baker/), a host program
# on the desktop backend, writes the glyphs this machine's FreeType makes as a C++ source. A cross build cannot run a host
# program: it compiles the source a desktop build made, named by QUOR_BAKED_FONT_SOURCE.
file(GLOB QUOR_BAKED_FONT_LIBRARY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/baked_font/*.cpp)

if(NOT QUOR_CROSS_BUILD)
  set(QUOR_BAKED_FONT_SOURCE ${CMAKE_BINARY_DIR}/generated/default_font_glyphs.cpp)
  add_custom_command(OUTPUT ${QUOR_BAKED_FONT_SOURCE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND quor-font-baker ${QUOR_BAKED_FONT_SOURCE}
    DEPENDS quor-font-baker
    COMMENT "Baking the default font's glyphs" VERBATIM)
  # The desktop build compiles the baked glyphs too, so that a test holds them to FreeType's.
  add_library(quor_baked_font STATIC ${QUOR_BAKED_FONT_LIBRARY_SOURCES} ${QUOR_BAKED_FONT_SOURCE})
  target_link_libraries(quor_baked_font PUBLIC quor_engine_interface)
  target_compile_options(quor_baked_font PRIVATE ${QUOR_WARNINGS})
elseif(NOT QUOR_BAKED_FONT_SOURCE)
  message(FATAL_ERROR "A cross build needs QUOR_BAKED_FONT_SOURCE: the baked glyphs a desktop build made")
endif()
