// The fixed-function OpenGL that the engine draws with, on WebGL 2: what the engine calls is
// renamed onto the web player's own implementation (platform/web/gl/), the rest is WebGL's.
#pragma once

#include "platform/web/gl/array_draw_api.h"
#include "platform/web/gl/fixed_function_api.h"

#define glEnable ::quor::webgl::Enable
#define glDisable ::quor::webgl::Disable
#define glShadeModel ::quor::webgl::ShadeModel
#define glPolygonMode ::quor::webgl::PolygonMode
#define glLineWidth ::quor::webgl::LineWidth
#define glBlendFunc ::quor::webgl::BlendFunc
#define glDepthFunc ::quor::webgl::DepthFunc
#define glDepthMask ::quor::webgl::DepthMask
#define glColorMask ::quor::webgl::ColorMask
#define glClearColor ::quor::webgl::ClearColor
#define glViewport ::quor::webgl::Viewport
#define glMatrixMode ::quor::webgl::MatrixMode
#define glLoadIdentity ::quor::webgl::LoadIdentity
#define glLoadMatrixf ::quor::webgl::LoadMatrixf
#define glPushMatrix ::quor::webgl::PushMatrix
#define glPopMatrix ::quor::webgl::PopMatrix
#define glTranslatef ::quor::webgl::Translatef
#define glRotatef ::quor::webgl::Rotatef
#define glScalef ::quor::webgl::Scalef
#define glOrtho ::quor::webgl::Ortho
#define glFrustum ::quor::webgl::Frustum
#define glColor3f ::quor::webgl::Color3f
#define glColor4f ::quor::webgl::Color4f
#define glColor3fv ::quor::webgl::Color3fv
#define glColor4fv ::quor::webgl::Color4fv
#define glTexCoord2f ::quor::webgl::TexCoord2f
#define glVertex2f ::quor::webgl::Vertex2f
#define glVertex3f ::quor::webgl::Vertex3f
#define glBegin ::quor::webgl::Begin
#define glEnd ::quor::webgl::End
#define glEnableClientState ::quor::webgl::EnableClientState
#define glDisableClientState ::quor::webgl::DisableClientState
#define glVertexPointer ::quor::webgl::VertexPointer
#define glNormalPointer ::quor::webgl::NormalPointer
#define glTexCoordPointer ::quor::webgl::TexCoordPointer
#define glDrawElements ::quor::webgl::DrawElements
#define glColorPointer ::quor::webgl::ColorPointer
#define glDrawArrays ::quor::webgl::DrawArrays
#define glLightModelfv ::quor::webgl::LightModelfv
#define glColorMaterial ::quor::webgl::ColorMaterial
#define glMaterialfv ::quor::webgl::Materialfv
#define glMateriali ::quor::webgl::Materiali
#define glTexGeni ::quor::webgl::TexGeni
#define glTexImage2D ::quor::webgl::TexImage2D
#define glBindTexture ::quor::webgl::BindTexture
#define glPixelStorei ::quor::webgl::PixelStorei
#define glReadBuffer ::quor::webgl::ReadBuffer
#define glReadPixels ::quor::webgl::ReadPixels
#define glGetFloatv ::quor::webgl::GetFloatv
#define glPushAttrib ::quor::webgl::PushAttrib
#define glPopAttrib ::quor::webgl::PopAttrib
#define glPushClientAttrib ::quor::webgl::PushClientAttrib
#define glPopClientAttrib ::quor::webgl::PopClientAttrib
#define glGenLists ::quor::webgl::GenLists
#define glDeleteLists ::quor::webgl::DeleteLists
#define glNewList ::quor::webgl::NewList
#define glEndList ::quor::webgl::EndList
#define glCallList ::quor::webgl::CallList
#define glRasterPos2f ::quor::webgl::RasterPos2f
#define glBitmap ::quor::webgl::Bitmap
