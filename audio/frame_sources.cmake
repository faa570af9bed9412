# Frame code here (rendering the synthesizer's samples): the players keep the build type's
# optimisation for it and optimise the rest for size (cmake/player_frame_sources.cmake).
quor_frame_sources(synth_control.cpp synthesizer.cpp voice_render.cpp)
