// Redrawing a bitmap zoomed and rotated.
#include "bitmap/bitmap_zoom_rotate.h"

#include "bitmap/bitmap_stack.h"
#include "core/component_manager.h"

#include <GL/gl.h>

#include <memory>

namespace quor {

QUOR_REGISTER_CLASS(TBitmapZoomRotate);

void TBitmapZoomRotate::DeclareProperties(TQuorPropertyList& List) {
  TContentProducer::DeclareProperties(List);
  List.AddProperty<&TBitmapZoomRotate::Zoom>("Zoom", PropFloat);
  List.AddProperty<&TBitmapZoomRotate::Rotation>("Rotation", PropFloat);
}

void TBitmapZoomRotate::Produce(TContent& Content, TContentStack& Stack) {
  if (Stack.GetCount() == 0) return;
  std::unique_ptr<TQuorBitmap> Source(PopBitmap(Stack));
  TQuorBitmap* Target = TQuorBitmap::CreateSizedLike(BitmapBeingProduced(Content));
  Stack.Push(Target);
  Target->BeginRenderTo();
  Source->UseTexture();
  if (Rotation != 0.0f) glRotatef(Rotation * 360, 0, 0, 1);
  glEnable(GL_TEXTURE_2D);
  // The quad reaches far beyond the visible square so that it covers it at any rotation; across
  // the square the coordinates span one copy of the source around 4.5 when Zoom is 0.
  constexpr float Reach = 9;
  const float Low = Zoom;
  const float High = Reach - Zoom;
  glBegin(GL_QUADS);
  glTexCoord2f(Low, Low);
  glVertex2f(-Reach, -Reach);
  glTexCoord2f(Low, High);
  glVertex2f(-Reach, Reach);
  glTexCoord2f(High, High);
  glVertex2f(Reach, Reach);
  glTexCoord2f(High, Low);
  glVertex2f(Reach, -Reach);
  glEnd();
  Source->EndUseTexture();
  Source.reset();
  Target->EndRenderTo();
}

} // namespace quor
