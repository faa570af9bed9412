# The sources frames spend their time in (per pixel, vertex, model, sample or instruction): the
# players keep the build type's optimisation for them and optimise the rest for size.
set(QUOR_FRAME_SOURCES
  audio/synth_control.cpp audio/synthesizer.cpp audio/voice_render.cpp
  bitmap/bitmap_expression.cpp bitmap/bitmap_rect.cpp bitmap/bitmap_zoom_rotate.cpp
  core/quor_array_list.cpp core/quor_component_list.cpp
  expr/expression_machine.cpp
  geometry/imp_cell_table.cpp geometry/imp_process.cpp geometry/implicit_combine.cpp
  geometry/implicit_expression.cpp geometry/implicit_function.cpp geometry/implicit_primitive.cpp
  geometry/mesh.cpp geometry/mesh_expression.cpp geometry/mesh_noise.cpp geometry/mesh_sphere.cpp
  math/noise.cpp math/quor_math.cpp math/random.cpp
  render/render_beams.cpp render/render_net.cpp render/render_particles.cpp
  world/collision/collision_rect.cpp world/collision/collision_sweep.cpp world/model.cpp world/models.cpp
  world/steering/separation_grid.cpp world/steering/separation_grids.cpp
  world/steering/steering_behaviour.cpp world/steering/steering_controller.cpp)

# Splits Sources (absolute paths) into those QUOR_FRAME_SOURCES names and the rest.
function(quor_split_frame_sources sources frame_var other_var)
  set(frame)
  set(other)
  set(named)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    list(APPEND named ${relative})
    if(relative IN_LIST QUOR_FRAME_SOURCES)
      list(APPEND frame ${source})
    else()
      list(APPEND other ${source})
    endif()
  endforeach()
  # So that renaming a file does not quietly leave its code optimised for size.
  foreach(relative IN LISTS QUOR_FRAME_SOURCES)
    if(NOT relative IN_LIST named)
      message(FATAL_ERROR "QUOR_FRAME_SOURCES names ${relative}, which is not an engine source")
    endif()
  endforeach()
  set(${frame_var} ${frame} PARENT_SCOPE)
  set(${other_var} ${other} PARENT_SCOPE)
endfunction()
