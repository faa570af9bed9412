// The C++ runtime's default terminate handler, replaced. The runtime's own writes the type of the
// exception that ended the program to stderr, demangled, and so links the runtime's 45 KB
// demangler into the player. A Windows program started from Explorer has no stderr to read, and
// the player's code throws nothing, so ending at once loses nothing.
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() { std::abort(); }

} // namespace __gnu_cxx
