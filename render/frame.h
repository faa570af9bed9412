// The OpenGL a frame begins and ends with, around the models that the render pass draws.
#pragma once

namespace quor {

// A fixed camera 10 units along +z looking towards -z on the screen's aspect, the colour and depth
// buffers cleared, back faces culled; the model-view matrix is the identity.
void BeginFrame();

// The baseline render state again (the next frame starts from it), then the frame presented.
void EndFrame();

} // namespace quor
