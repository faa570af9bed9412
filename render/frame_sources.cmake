# Frame code here (drawing particles, beams and nets): the players keep the build type's
# optimisation for it and optimise the rest for size (cmake/player_frame_sources.cmake).
quor_frame_sources(effect_vertices.cpp render_beams.cpp render_net.cpp render_particles.cpp)
