# Frame code here (models, collisions and steering): the players keep the build type's
# optimisation for it and optimise the rest for size (cmake/player_frame_sources.cmake).
quor_frame_sources(collision/collision_rect.cpp collision/collision_sweep.cpp model.cpp models.cpp
  steering/listed_position.cpp steering/model_index_table.cpp steering/separation_grid.cpp
  steering/separation_grids.cpp steering/steering_behaviour.cpp steering/steering_controller.cpp)
