// Forced into the web GL layer's sources when they are compiled natively for its tests: every
// WebGL call the layer makes goes to the recording stand-in (recording_webgl.h) instead of the
// desktop's OpenGL, which the same test program also links.
#pragma once

#define glAttachShader RecordingWebGLAttachShader
#define glBindBuffer RecordingWebGLBindBuffer
#define glBindTexture RecordingWebGLBindTexture
#define glBindVertexArray RecordingWebGLBindVertexArray
#define glBlendFunc RecordingWebGLBlendFunc
#define glBufferData RecordingWebGLBufferData
#define glBufferSubData RecordingWebGLBufferSubData
#define glClearColor RecordingWebGLClearColor
#define glColorMask RecordingWebGLColorMask
#define glCompileShader RecordingWebGLCompileShader
#define glCreateProgram RecordingWebGLCreateProgram
#define glCreateShader RecordingWebGLCreateShader
#define glDeleteShader RecordingWebGLDeleteShader
#define glDepthFunc RecordingWebGLDepthFunc
#define glDepthMask RecordingWebGLDepthMask
#define glDisable RecordingWebGLDisable
#define glDrawElements RecordingWebGLDrawElements
#define glEnable RecordingWebGLEnable
#define glEnableVertexAttribArray RecordingWebGLEnableVertexAttribArray
#define glGenBuffers RecordingWebGLGenBuffers
#define glGenTextures RecordingWebGLGenTextures
#define glGenVertexArrays RecordingWebGLGenVertexArrays
#define glGetFloatv RecordingWebGLGetFloatv
#define glGetProgramiv RecordingWebGLGetProgramiv
#define glGetShaderInfoLog RecordingWebGLGetShaderInfoLog
#define glGetShaderiv RecordingWebGLGetShaderiv
#define glGetUniformLocation RecordingWebGLGetUniformLocation
#define glLinkProgram RecordingWebGLLinkProgram
#define glPixelStorei RecordingWebGLPixelStorei
#define glReadPixels RecordingWebGLReadPixels
#define glShaderSource RecordingWebGLShaderSource
#define glTexImage2D RecordingWebGLTexImage2D
#define glTexParameteri RecordingWebGLTexParameteri
#define glUniform1i RecordingWebGLUniform1i
#define glUseProgram RecordingWebGLUseProgram
#define glVertexAttribPointer RecordingWebGLVertexAttribPointer
#define glViewport RecordingWebGLViewport
