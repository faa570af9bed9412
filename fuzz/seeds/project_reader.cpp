// Writes the seed corpus of the project reader fuzz target: valid projects made by the writer.
#include "core/component_manager.h"
#include "core/project_format.h"
#include "core/project_writer.h"
#include "core/quor_parent_component.h"
#include "tests/core/project_test_classes.h"
#include "tests/support/component_tree.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <utility>

namespace {

void WriteSeed(const std::string& Folder, const char* Name, quor::TQuorComponent& Root) {
  const std::vector<std::uint8_t> Data = quor::WriteProjectData(Root);
  std::ofstream(Folder + "/" + Name, std::ios::binary).write(reinterpret_cast<const char*>(Data.data()),
                                                              static_cast<std::streamsize>(Data.size()));
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 1;
  }
  using namespace quor;
  TQuorParentComponent Empty;
  WriteSeed(argv[1], "empty_root", Empty);

  // Shallow and close to the reader's nesting limit, so that the fuzzer starts near both ends.
  for (const auto& [Name, Levels] : {std::pair{"nested_lists", 4}, std::pair{"deep_lists", MaxNestingDepth - 2}}) {
    TQuorParentComponent Nested;
    TQuorComponentList* List = &Nested.Children;
    for (int Level = 0; Level < Levels; ++Level) {
      if (Level < 4) CreateComponent<test::TEveryType>(List);
      List = &CreateComponent<TQuorParentComponent>(List)->Children;
    }
    WriteSeed(argv[1], Name, Nested);
  }

  const std::unique_ptr<TQuorComponent> Sample = test::BuildSampleTree();
  WriteSeed(argv[1], "every_type", *Sample);
  return 0;
}
