# Frame code here (the expression machine): the players keep the build type's
# optimisation for it and optimise the rest for size (cmake/player_frame_sources.cmake).
quor_frame_sources(code_batch.cpp expression_machine.cpp)
