// The text command.
#include "render/render_text.h"

#include "core/component_manager.h"
#include "core/running_application.h"
#include "expr/exp_base.h"
#include "expr/expression_machine.h"
#include "render/draw.h"
#include "render/font.h"
#include "render/integer_text.h"
#include "render/text_extent.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace quor {
namespace {

// Draws a string or a number one glyph at a time, in window coordinates instead of the scene's.
// Execute settles the font and the characters first, then sets up its matrices, and DrawCharacters
// walks the cells. The Char fields are shared with RenderCharExpression, which runs before each
// character is placed and can so move, turn or resize it.
constexpr float DegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

TFont* ApplicationFont() {
  const TRunningApplication* const Application = GetRunningApplication();
  return Application ? Application->DefaultTextFont() : nullptr;
}

} // namespace

void TRenderText::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TRenderText::Text>("Text", PropString);
  List.AddProperty<&TRenderText::TextFloatRef>("TextFloatRef", PropPropertyRef);
  List.AddProperty<&TRenderText::X>("X", PropFloat);
  List.AddProperty<&TRenderText::Y>("Y", PropFloat);
  List.AddProperty<&TRenderText::Scale>("Scale", PropFloat).Default(1.0f);
  List.AddProperty<&TRenderText::RenderCharExpression>("RenderCharExpression", PropExpression)
      .ElementsOf<TExpBase>();
  List.AddProperty<&TRenderText::CharX>("CharX", PropFloat).Runtime();
  List.AddProperty<&TRenderText::CharY>("CharY", PropFloat).Runtime();
  List.AddProperty<&TRenderText::CharI>("CharI", PropFloat).Runtime();
  List.AddProperty<&TRenderText::CharRotate>("CharRotate", PropFloat).Runtime();
  List.AddProperty<&TRenderText::CharScale>("CharScale", PropFloat).Runtime();
}

void TRenderText::Execute() {
  TFont* const Font = ApplicationFont();
  if (!Font) return;
  // Built before anything below touches the matrices.
  Font->GetGlyph(0);
  const std::optional<std::string_view> Characters = ShownText();
  if (!Characters) return;

  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(-1, 1, -1, 1, 1, -1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glTranslatef(X, Y, 0);
  const float CellSize = Scale * 2 / TextCellsAcross;
  glScalef(CellSize, CellSize, 1);
  // At Scale 0 (how projects hide a text) the matrix puts every corner on one point, unless an
  // infinity on the way makes them NaN instead.
  DrawCharacters(*Font, *Characters, CellSize == 0 && std::isfinite(X) && std::isfinite(Y));
  glDisable(GL_TEXTURE_2D);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

std::optional<std::string_view> TRenderText::ShownText() {
  if (TextFloatRef.Component) {
    NumberText = IntegerText(NumberCell.Read(TextFloatRef));
    return NumberText;
  }
  if (!Text) return std::nullopt;
  return Text;
}

void TRenderText::DrawCharacters(TFont& Font, std::string_view Characters, bool Collapsed) {
  CharX = static_cast<float>(Characters.size()) * -0.5f;
  CharY = 0;
  CharI = 0;
  CharRotate = 0;
  CharScale = 1;
  for (const char Character : Characters) {
    RunCode(RenderCharExpression);
    const std::int32_t Code = static_cast<unsigned char>(Character);
    // A character whose corners all meet covers no pixel: its code runs, its quad is left out.
    const bool Covers = !Collapsed || !std::isfinite(CharX) || !std::isfinite(CharY) || !std::isfinite(CharScale) ||
                        !std::isfinite(CharRotate * DegreesPerRadian);
    TQuorBitmap* const Glyph = Covers ? Font.GetGlyph(Code - TFont::FirstCode) : nullptr;
    if (Glyph) {
      glPushMatrix();
      // CharX is the left edge of the character's cell, so that the text is centred on X.
      glTranslatef(CharX + 0.5f, CharY, 0);
      glScalef(CharScale, CharScale, 1);
      glRotatef(CharRotate * DegreesPerRadian, 0, 0, 1);
      Glyph->UseTexture();
      DrawSpriteQuad(0, 0);
      Glyph->EndUseTexture();
      glPopMatrix();
    }
    // Also for characters without a glyph: a space leaves an empty cell.
    CharX += 1;
    CharI += 1;
  }
}

QUOR_REGISTER_CLASS(TRenderText);

} // namespace quor
