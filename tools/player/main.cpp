// quor-player: runs the project appended to its own executable file.
#include "platform/fatal_error.h"

#include <cstdio>

int main() {
  std::fprintf(stderr, "This is the Quor player with no game inside. Make a game with: quor build GAME.xml -o GAME\n");
  return 1;
}
