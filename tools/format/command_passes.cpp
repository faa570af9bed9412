// The frame's lists by owner and name, and the commands that only work in one pass.
#include "tools/format/command_passes.h"

#include "core/component_manager.h"
#include "tools/schema/element_names.h"

#include <set>
#include <string>
#include <utility>

namespace quor::tools {
namespace {

// Lists of flow-control commands: they run inside the list that holds their command.
bool IsInnerList(const std::string& Owner, const char* List) {
  // Keyed by owner and list together, because a list's name alone does not tell which element it
  // belongs to.
  static const std::set<std::pair<std::string, std::string>> Inner{
      {"Condition", "OnTrue"}, {"Condition", "OnFalse"}, {"Repeat", "OnIteration"}, {"KeyPress", "OnPressed"}};
  return Inner.contains({Owner, List});
}

// Looks only at the owner's element name and the list's name, wherever the owner sits in the tree.
// Pairs found in neither set run in no pass.
TFramePass PassOfOwnList(const std::string& Owner, const char* List) {
  static const std::set<std::pair<std::string, std::string>> Update{
      {"Application", "OnLoaded"}, {"Application", "OnUpdate"}, {"AppState", "OnStart"}, {"AppState", "OnUpdate"},
      {"AppState", "OnLeave"},     {"ModelState", "OnStart"},   {"ModelState", "OnUpdate"}, {"ModelState", "OnLeave"},
      {"Model", "OnUpdate"},       {"Model", "OnSpawn"},        {"Model", "OnRemove"},      {"Model", "OnCollision"},
      {"Model", "OnEveryFrame"}};
  // A RenderTransformGroup decides the pass of its own Children, so commands in it count as Render
  // whatever list holds the group.
  static const std::set<std::pair<std::string, std::string>> Render{{"Model", "OnRender"},
                                                                    {"RenderTransformGroup", "Children"}};
  if (Update.contains({Owner, List})) return TFramePass::Update;
  if (Render.contains({Owner, List})) return TFramePass::Render;
  return TFramePass::None;
}

} // namespace

// Called on the way down the tree, with the result for a list passed on as Enclosing for the lists
// inside it. A Condition in a Model's OnRender gets {Render, that Model, "OnRender"} for its
// OnTrue, and a Repeat inside that OnTrue still gets the same, so a message names the Model and
// not the Condition.
TListPass PassOfList(const TQuorComponent& Owner, const TQuorProperty& List, const TListPass& Enclosing) {
  const std::string Element = ElementNameOf(Owner.GetInfo().ClassName);
  if (IsInnerList(Element, List.Name)) return Enclosing;
  const TFramePass Pass = PassOfOwnList(Element, List.Name);
  // Enclosing is dropped here, not inherited: a list without a pass starts afresh with no deciding
  // owner.
  if (Pass == TFramePass::None) return {};
  // Keeps pointers to Owner and to the property's name, so the result must not outlive them.
  return {Pass, &Owner, List.Name};
}

// Goes by the element name of the command's class. Condition and Repeat are in neither set and so
// fit both passes, while KeyPress belongs to Update even though its OnPressed takes the pass of
// the list around it.
TFramePass PassOfCommand(const TQuorComponent& Command) {
  static const std::set<std::string> Render{"RenderBeams",    "RenderMesh",      "RenderNet",
                                            "RenderParticles", "RenderSetColor", "RenderSprite",
                                            "RenderText",     "RenderTransform", "RenderTransformGroup",
                                            "UseMaterial"};
  static const std::set<std::string> Update{"SpawnModel",   "RemoveModel",     "RemoveAllModels",   "SetAppState",
                                            "SetModelState", "ActivateThisModel", "CollisionDefine", "KeyPress",
                                            "PlaySound",     "MusicControl",      "SteeringController",
                                            "MouseModelController"};
  const std::string Element = ElementNameOf(Command.GetInfo().ClassName);
  if (Render.contains(Element)) return TFramePass::Render;
  if (Update.contains(Element)) return TFramePass::Update;
  return TFramePass::None;
}

} // namespace quor::tools
