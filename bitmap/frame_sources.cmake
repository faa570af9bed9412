# Frame code here (per-pixel bitmap code): the players keep the build type's
# optimisation for it and optimise the rest for size (cmake/player_frame_sources.cmake).
quor_frame_sources(bitmap_expression.cpp bitmap_rect.cpp bitmap_zoom_rotate.cpp)
