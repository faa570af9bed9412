// Extension strings searched for whole names, as the Windows backend answers GLExtensionSupported.
#include "platform/extension_list.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(ExtensionList, NamesCountWholeOnly) {
  const char* const List = "GL_ARB_sync_ext GL_EXT_bgra GL_ARB_sync GL_ARB_framebuffer_object_ext XGL_EXT_abgr";
  const struct {
    const char* Extensions;
    const char* Name;
    bool Has;
  } Cases[] = {
      {List, "GL_ARB_sync", true},                 // after a longer name that starts with it
      {List, "GL_EXT_bgra", true},
      {"GL_EXT_bgra", "GL_EXT_bgra", true},        // the whole list
      {List, "GL_ARB_framebuffer_object", false},  // the start of a longer name
      {List, "GL_EXT_abgr", false},                // the end of one
      {List, "ARB_sync", false},
      {List, "GL_EXT_bgra GL_ARB_sync", false},    // two names are not one
      {List, "", false},
      {"", "GL_EXT_bgra", false},
      {nullptr, "GL_EXT_bgra", false},             // no current context
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(ExtensionListHas(Case.Extensions, Case.Name), Case.Has) << '"' << Case.Name << "\" in \""
                                                                     << (Case.Extensions ? Case.Extensions : "(none)") << '"';
}

} // namespace
} // namespace quor
