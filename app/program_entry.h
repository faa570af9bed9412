// Program entry: loading the project, finding its application, running it.
#pragma once

#include "app/quor_application.h"

#include <memory>
#include <string>

namespace quor {

// The root of the loaded project, or none. The tree lives until the process ends.
TQuorComponent* GetProjectRoot();

// The first TQuorApplication (or derived class) among the children of a parent-component root.
TQuorApplication* FindApplication(TQuorComponent& Root);

// Reads the project appended to the running program, keeps it as the project root and makes
// its application the running one. Returns that application, or none when nothing is appended
// (the root is none too) or the root holds no application.
TQuorApplication* LoadApplication();

// Keeps Root as the project root for the rest of the run (a root adopted earlier is freed) and
// makes its application the running one. Destroying the result takes the application out of
// the tree. A project without an application is fatal.
std::unique_ptr<TQuorApplication> AdoptProject(std::unique_ptr<TQuorComponent> Root);

// How a game is packed into each kind of player, for the message of a player with none inside.
inline constexpr const char* LinuxBuildCommand = "quor build GAME.xml -o GAME";
inline constexpr const char* WindowsBuildCommand = "quor build --windows GAME.xml -o GAME.exe";

// What a player with no project appended says, BuildCommand telling how to make a game of it.
std::string NoGameInsideMessage(const char* BuildCommand);

// The player: runs the project appended to the running program with the window, until it is
// closed or Escape is released, and returns the exit status. A player with no project appended
// says so as a fatal error does (status 1, in a message box too: a player started from a file
// manager has no terminal), naming BuildCommand.
int RunPlayer(int ArgumentCount, const char* const* Arguments, const char* BuildCommand);

} // namespace quor
