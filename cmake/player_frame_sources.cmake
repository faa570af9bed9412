# The sources frames spend their time in (per pixel, vertex, model, sample or instruction): the
# players keep the build type's optimisation for them and optimise the rest for size. Each engine
# folder names its own in its frame_sources.cmake, beside them.
set(QUOR_FRAME_SOURCES)
# Called by each engine folder's frame_sources.cmake with names in that folder.
function(quor_frame_sources)
  foreach(source IN LISTS ARGN)
    list(APPEND QUOR_FRAME_SOURCES ${CMAKE_CURRENT_LIST_DIR}/${source})
  endforeach()
  set(QUOR_FRAME_SOURCES ${QUOR_FRAME_SOURCES} PARENT_SCOPE)
endfunction()
foreach(dir IN LISTS QUOR_SUBSYSTEMS)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/frame_sources.cmake)
  foreach(list IN LISTS lists)
    include(${list})
  endforeach()
endforeach()

# Splits Sources (absolute paths) into those QUOR_FRAME_SOURCES names and the rest.
function(quor_split_frame_sources sources frame_var other_var)
  set(frame)
  set(other)
  foreach(source IN LISTS sources)
    if(source IN_LIST QUOR_FRAME_SOURCES)
      list(APPEND frame ${source})
    else()
      list(APPEND other ${source})
    endif()
  endforeach()
  # So that renaming a file does not quietly leave its code optimised for size.
  foreach(source IN LISTS QUOR_FRAME_SOURCES)
    if(NOT source IN_LIST sources)
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
      message(FATAL_ERROR "quor_frame_sources names ${relative}, which is not an engine source")
    endif()
  endforeach()
  set(${frame_var} ${frame} PARENT_SCOPE)
  set(${other_var} ${other} PARENT_SCOPE)
endfunction()
