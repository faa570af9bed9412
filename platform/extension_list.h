// ExtensionListHas: whether a space-separated OpenGL extension string names an extension, whole.
#pragma once

namespace quor {

// Whether Extensions (as glGetString(GL_EXTENSIONS) gives it; none counts as empty) holds Name as
// one whole entry, not as the start, end or middle of a longer one.
bool ExtensionListHas(const char* Extensions, const char* Name);

} // namespace quor
