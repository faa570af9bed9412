// Drawing a rectangle into a bitmap.
#include "bitmap/bitmap_rect.h"

#include "bitmap/bitmap_stack.h"
#include "core/component_manager.h"

#include <GL/gl.h>

namespace quor {

QUOR_REGISTER_CLASS(TBitmapRect);

// The class sets its defaults itself; its descriptors declare none.
TBitmapRect::TBitmapRect() : Color{0.5f, 0.5f, 0.5f, 1.0f}, Rect{-0.2f, -0.2f, 0.2f, 0.2f} {}

void TBitmapRect::DeclareProperties(TQuorPropertyList& List) {
  TContentProducer::DeclareProperties(List);
  List.AddProperty<&TBitmapRect::Color>("Color", PropColor);
  List.AddProperty<&TBitmapRect::Rect>("Rect", PropRect);
}

void TBitmapRect::Produce(TContent& Content, TContentStack& Stack) {
  TQuorBitmap* Target = nullptr;
  if (Stack.GetCount() > 0) {
    Target = &BitmapOnTop(Stack);  // drawn into where it is
    Target->BeginRenderTo();
  } else {
    Target = TQuorBitmap::CreateSizedLike(BitmapBeingProduced(Content));
    Stack.Push(Target);
    Target->BeginRenderTo();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glColor3f(Color.R, Color.G, Color.B);
  glBegin(GL_QUADS);
  glVertex2f(Rect.X1, Rect.Y1);
  glVertex2f(Rect.X1, Rect.Y2);
  glVertex2f(Rect.X2, Rect.Y2);
  glVertex2f(Rect.X2, Rect.Y1);
  glEnd();
  glColor3f(1, 1, 1);
  Target->EndRenderTo();
}

} // namespace quor
