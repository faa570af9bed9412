# Frame code here (the component lists walked every frame): the players keep the build type's
# optimisation for it and optimise the rest for size (cmake/player_frame_sources.cmake).
quor_frame_sources(quor_array_list.cpp quor_component_list.cpp)
