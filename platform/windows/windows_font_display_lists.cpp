// CreateFontDisplayLists on GDI: a bold sans-serif font turned into bitmap display lists by WGL.
#include "platform/fatal_error.h"
#include "platform/font_display_lists.h"
#include "platform/windows/win32.h"

#include <GL/gl.h>

namespace quor {

std::uint32_t CreateFontDisplayLists(std::int32_t Size, std::int32_t First, std::int32_t End) {
  const GLsizei Count = End - First;
  const GLuint Base = glGenLists(Count);
  const HDC DeviceContext = wglGetCurrentDC();
  // A negative height asks for the character height in pixels rather than the cell height.
  const HFONT Font = CreateFontW(-(Size + 4), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Verdana");
  if (!Font) ShowFatalError("Unable to find a font for Verdana:bold");
  const HGDIOBJ Previous = SelectObject(DeviceContext, Font);
  wglUseFontBitmapsW(DeviceContext, static_cast<DWORD>(First), static_cast<DWORD>(Count), Base);
  SelectObject(DeviceContext, Previous);
  DeleteObject(Font);
  return Base;
}

} // namespace quor
