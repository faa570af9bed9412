// glGenLists, glNewList, glCallList and their kin over recorded closures.
#include "platform/web/gl/display_lists.h"

#include "platform/fatal_error.h"
#include "platform/web/gl/fixed_function_contract.h"

#include <unordered_map>
#include <vector>

namespace quor::webgl {
namespace {

using TDisplayList = std::vector<std::function<void()>>;

// Compiling is 0 when no list is being recorded, which works as a marker because NextName starts
// at 1.
struct TDisplayLists {
  std::unordered_map<GLuint, TDisplayList> Lists;
  GLuint NextName = 1;
  GLuint Compiling = 0;
  TDisplayList Compiled;
  int CallDepth = 0;
};

TDisplayLists& Lists() {
  static TDisplayLists All;
  return All;
}

// Lists that call themselves stop here, as OpenGL's nesting limit stops them.
constexpr int MaxCallDepth = 64;

} // namespace

bool CompiledIntoList(std::function<void()> Call) {
  TDisplayLists& All = Lists();
  if (All.Compiling == 0) return false;
  All.Compiled.push_back(std::move(Call));
  return true;
}

// Reserves consecutive names and creates an empty list for each: on fresh state a Range of 3
// returns 1 and moves NextName to 4. DeleteLists doesn't move NextName back, so deleted names
// aren't handed out again.
GLuint GenLists(GLsizei Range) {
  TDisplayLists& All = Lists();
  if (Range <= 0) return 0;
  const GLuint First = All.NextName;
  All.NextName += static_cast<GLuint>(Range);
  for (GLuint Name = First; Name < All.NextName; ++Name) All.Lists[Name];
  return First;
}

void DeleteLists(GLuint List, GLsizei Range) {
  for (GLsizei I = 0; I < Range; ++I) Lists().Lists.erase(List + static_cast<GLuint>(I));
}

void NewList(GLuint List, GLenum Mode) {
  if (Mode != GL_COMPILE) ShowFatalError("The web player compiles display lists only with GL_COMPILE");
  TDisplayLists& All = Lists();
  All.Compiling = List;
  // Recording goes into Compiled, so what List held before stays stored until EndList replaces it.
  All.Compiled.clear();
}

void EndList() {
  TDisplayLists& All = Lists();
  if (All.Compiling == 0) return;
  All.Lists[All.Compiling] = std::move(All.Compiled);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
  All.Compiled.clear();
  All.Compiling = 0;
}

void CallList(GLuint List) {
  // During compilation the call itself is recorded, not the other list's contents, so replay looks
  // List up afresh and runs whatever it holds by then.
  if (CompiledIntoList([List] { CallList(List); })) return;
  TDisplayLists& All = Lists();
  const auto Found = All.Lists.find(List);
  // An unknown name is ignored. A list that calls itself runs at depths 0 to 63, and the 65th
  // nested call returns here.
  if (Found == All.Lists.end() || All.CallDepth >= MaxCallDepth) return;
  ++All.CallDepth;
  // A copy: a call in the list may delete or recompile it.
  const TDisplayList Calls = Found->second;
  for (const std::function<void()>& Call : Calls) Call();
  --All.CallDepth;
}

} // namespace quor::webgl
