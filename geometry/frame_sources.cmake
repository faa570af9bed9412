# Frame code here (meshes and the implicit-surface polygoniser): the players keep the build type's
# optimisation for it and optimise the rest for size (cmake/player_frame_sources.cmake).
quor_frame_sources(imp_cell_table.cpp imp_process.cpp implicit_combine.cpp implicit_expression.cpp
  implicit_function.cpp implicit_primitive.cpp mesh.cpp mesh_expression.cpp mesh_noise.cpp
  mesh_sphere.cpp)
