// TRenderText: a line of text, or a number's integer part, drawn in screen space over the scene.
#pragma once

#include "core/command.h"
#include "expr/property_cell.h"

#include <optional>
#include <string>
#include <string_view>

namespace quor {

class TFont;

class TRenderText : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Draws one textured glyph square per character with the current colour, blending and depth
  // state, under a projection of its own; the matrices are restored and texturing is off after.
  void Execute() override;

  const char* Text = nullptr;  // one byte per character
  // When it names a component, the referenced number is drawn instead of Text.
  TPropertyRef TextFloatRef;
  float X = 0;      // the text's centre, -1 (left edge) to +1 (right edge)
  float Y = 0;      // the centre line, -1 (bottom) to +1 (top)
  float Scale = 0;  // at 1 a character cell is a twentieth of the window each way
  // Run once per character; reads and may change the five values below.
  TQuorComponentList RenderCharExpression;
  // Runtime-only, in character cells from the text's centre; set before the first character and
  // kept from one character to the next.
  float CharX = 0;
  float CharY = 0;
  float CharI = 0;
  float CharRotate = 0;  // radians, counter-clockwise
  float CharScale = 0;

private:
  // The characters this frame shows: the number when TextFloatRef names one, else Text (none
  // when unset). Valid until the next call; nothing is copied, so a steady frame allocates nothing.
  std::optional<std::string_view> ShownText();
  // Collapsed: the text's own matrix puts every corner on one point (at Scale 0).
  void DrawCharacters(TFont& Font, std::string_view Characters, bool Collapsed);

  TPropertyCell NumberCell;
  std::string NumberText;
};

} // namespace quor
