# The tools' libraries, one per folder of tools/ (docs/architecture.md draws their layers): each is
# its folder's sources on the engine's headers and the libraries it names, which it passes on to
# whatever links it. A build may set QUOR_TOOLS_CODE_OPTIONS for how its players compile them.
function(quor_tools_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC quor_engine_interface ${ARGN})
  target_compile_options(${name} PRIVATE ${QUOR_WARNINGS} ${QUOR_TOOLS_CODE_OPTIONS})
endfunction()
