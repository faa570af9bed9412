// The bitmap classes keep the ids, property order and types that project data relies on.
#include "tests/support/class_layout.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(BitmapClasses, KeepTheirIdsPropertyOrderAndTypes) {
  const test::TClassLayout Layouts[] = {
      // The height's size code comes before the width's.
      {1, "TQuorBitmap", {"ObjectId", "Producers", "Height", "Width"},
       {PropInteger, PropComponentList, PropByte, PropByte}},
      {2, "TBitmapRect", {"ObjectId", "Color", "Rect"}, {PropInteger, PropColor, PropRect}},
      {3, "TBitmapZoomRotate", {"ObjectId", "Zoom", "Rotation"}, {PropInteger, PropFloat, PropFloat}},
      {4, "TBitmapExpression", {"ObjectId", "Expression", "X", "Y", "Color"},
       {PropInteger, PropExpression, PropFloat, PropFloat, PropColor}, {"X", "Y", "Color"}},
  };
  for (const test::TClassLayout& Layout : Layouts) test::ExpectClassLayout(Layout);
}

} // namespace
} // namespace quor
