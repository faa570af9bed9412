// quor render: headless, deterministic runs of a project that write its frames as PNG pictures.
#pragma once

#include <string>
#include <vector>

namespace quor::tools {

// The sub-command's entry: the arguments after "render"; returns the exit status. Bad
// arguments and failures of the run are fatal errors.
int RunRender(const std::vector<std::string>& Arguments);

} // namespace quor::tools
