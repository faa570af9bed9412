// Which pass of a frame a command list runs in, and which pass a command belongs in.
#pragma once

#include "core/quor_component.h"

namespace quor::tools {

// The update pass moves the game on; the render pass draws the picture, which is cleared first.
enum class TFramePass { None, Update, Render };

// A command list and the pass it runs in: the list that decides it (OnUpdate of a Model, ...)
// and that list's owner, for messages. A list that runs in no pass (Definitions, States) has
// pass None.
struct TListPass {
  TFramePass Pass = TFramePass::None;
  const TQuorComponent* DecidingOwner = nullptr;
  const char* DecidingList = "";
};

// The pass of the list property List of Owner, when Owner itself sits in a list of pass
// Enclosing: flow control (OnTrue, OnPressed, ...) runs in the pass of the list that holds it.
TListPass PassOfList(const TQuorComponent& Owner, const TQuorProperty& List, const TListPass& Enclosing);

// The pass a command does its work in: Render for what draws or sets render state, Update for
// what changes the game (spawning, states, sounds, keys); None for what works in either.
TFramePass PassOfCommand(const TQuorComponent& Command);

} // namespace quor::tools
