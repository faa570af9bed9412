// quor-player: runs the project appended to its own executable file.
#include "app/program_entry.h"

int main(int argc, char** argv) { return quor::RunPlayer(argc, argv, quor::LinuxBuildCommand); }
