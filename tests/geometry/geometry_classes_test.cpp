// The mesh and implicit-function classes keep the ids, property order and types that project data relies on.
#include "tests/support/class_layout.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

// Compares the registered layout of the mesh and implicit-function classes with a fixed table, one
// row per class. Each row goes to ExpectClassLayout, which does the checking. A change to an id,
// to the order of properties or to a type has to be matched here, and it also touches project data
// already written.
TEST(GeometryClasses, KeepTheirIdsPropertyOrderAndTypes) {
  // Names and types run in parallel, so the third type of TMeshSphere, an integer, belongs to
  // Rings. The fifth list is filled only for the two expression classes and repeats names from the
  // first list.
  const test::TClassLayout Layouts[] = {
      {5, "TMesh", {"ObjectId", "Producers"}, {PropInteger, PropComponentList}},
      {11, "TMeshBox", {"ObjectId", "Scale"}, {PropInteger, PropVector3}},
      {12, "TMeshSphere", {"ObjectId", "Scale", "Rings", "Segments"}, {PropInteger, PropVector3, PropInteger, PropInteger}},
      {13, "TMeshNoise", {"ObjectId", "Scale", "Frequency", "Amplitude"},
       {PropInteger, PropVector3, PropVector3, PropVector3}},
      {14, "TMeshExpression", {"ObjectId", "Scale", "Expression", "Vertex"},
       {PropInteger, PropVector3, PropExpression, PropVector3}, {"Vertex"}},
      {16, "TMeshImplicit", {"ObjectId", "Scale", "Functions", "Function", "CubeSize", "Bounds"},
       {PropInteger, PropVector3, PropComponentList, PropComponentRef, PropScalar, PropInteger}},
      {17, "TImplicitPrimitive", {"ObjectId", "Offset", "Kind", "MinorRadius", "MajorRadius"},
       {PropInteger, PropVector3, PropByte, PropFloat, PropFloat}},
      {18, "TImplicitExpression", {"ObjectId", "Offset", "Expression", "X", "Y", "Z"},
       {PropInteger, PropVector3, PropExpression, PropFloat, PropFloat, PropFloat}, {"X", "Y", "Z"}},
      {19, "TImplicitCombine", {"ObjectId", "Offset", "Kind", "Blending", "Children"},
       {PropInteger, PropVector3, PropByte, PropFloat, PropComponentList}},
  };
  for (const test::TClassLayout& Layout : Layouts) test::ExpectClassLayout(Layout);
}

} // namespace
} // namespace quor
