# Frame code here (vector math, noise and the random generator): the players keep the build type's
# optimisation for it and optimise the rest for size (cmake/player_frame_sources.cmake).
quor_frame_sources(noise.cpp quor_math.cpp random.cpp)
