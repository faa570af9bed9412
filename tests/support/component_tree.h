// Test helpers: a sample tree covering every registered class, and a structural comparison of trees.
#pragma once

#include "core/quor_component.h"

#include <memory>
#include <string>

namespace quor::test {

// A TQuorParentComponent whose children hold one instance of every registered class. Every
// persisted property has a sample value that the project format holds exactly, each list holds
// one component its property accepts, and every reference points at an accepted component
// elsewhere in the tree, forwards or backwards.
std::unique_ptr<TQuorComponent> BuildSampleTree();

// Whether both trees have the same classes and the same persisted values, references compared by
// the position of their targets in the tree. Difference (when given) says where the first one is.
bool TreesEqual(TQuorComponent& A, TQuorComponent& B, std::string* Difference);

// Whether no component of the tree has an ObjectId (they exist only while reading, writing, copying).
bool AllObjectIdsZero(TQuorComponent& Root);

} // namespace quor::test
