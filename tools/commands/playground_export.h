// quor build --playground: the playground page in a folder that any static web server serves.
#pragma once

#include <string>

namespace quor::tools {

// Writes Directory (made when missing): the page the build put together (playground/ beside this
// program: the editor, the compiler, the examples, the class reference), the web player, and in
// players/ the players quor build packs games into when none is given (the Windows one when
// there is one), which the page offers for download. A build without the page is fatal.
void WritePlaygroundFolder(const std::string& Directory);

} // namespace quor::tools
