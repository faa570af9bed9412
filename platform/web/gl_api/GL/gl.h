// The engine's <GL/gl.h> in the web player: the fixed-function layer's entry points under their
// OpenGL names (platform/web/gl/fixed_function_contract.h says what they cover), WebGL 2's for the rest.
#pragma once

#define QUOR_WEBGL_ENGINE_NAMES
#include "platform/web/gl/fixed_function_contract.h"
