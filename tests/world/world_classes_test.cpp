// The model and collision classes keep the ids, property order and defaults that project data relies on.
#include "core/component_manager.h"
#include "tests/support/class_layout.h"
#include "world/activate_this_model.h"
#include "world/model.h"
#include "world/spawn_model.h"
#include "world/steering/steering_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quor {
namespace {

// Compares the declared properties of the model, animator, steering and collision classes with a
// fixed table, then checks a few defaults on freshly created components. The table pairs a class
// id and name with its property names and types, in declaration order. It runs without the world
// fixture, so the components made here have no model set, clock or current model behind them. A
// deliberate change to a class's properties has to be made in its row as well.
TEST(WorldClasses, KeepTheirIdsAndPropertyOrder) {
  // Names and types are parallel lists: the type at an index belongs to the name at the same
  // index, so a new property goes into both at the same place. Inherited properties come first:
  // each row opens with ObjectId, and the four animator rows follow it with Duration, BeginTime
  // and AutoStart before their own.
  const test::TClassLayout Layouts[] = {
      {6, "TModel",
       {"ObjectId", "Definitions", "Components", "OnRender", "OnUpdate", "OnSpawn", "OnRemove", "OnCollision",
        "OnEveryFrame", "Position", "Rotation", "Velocity", "Scale", "Category", "CollisionBounds", "CollisionOffset",
        "RandomValue"},
       {PropInteger, PropComponentList, PropComponentList, PropComponentList, PropComponentList, PropComponentList,
        PropComponentList, PropComponentList, PropComponentList, PropVector3, PropVector3, PropVector3, PropVector3,
        PropByte, PropRect, PropVector3, PropFloat},
       {"RandomValue"}},
      {8, "TSpawnModel",
       {"ObjectId", "Model", "Position", "SpawnStyle", "UseSpawnerPosition", "SpawnActive", "SpawnAsChild"},
       {PropInteger, PropComponentRef, PropVector3, PropByte, PropBoolean, PropBoolean, PropBoolean}},
      {9, "TRemoveModel", {"ObjectId"}, {PropInteger}},
      {10, "TActivateThisModel", {"ObjectId", "Active"}, {PropInteger, PropBoolean}},
      {15, "TRemoveAllModels", {"ObjectId"}, {PropInteger}},
      {21, "TModelState", {"ObjectId", "OnStart", "OnUpdate", "OnLeave", "SpareList"},
       {PropInteger, PropComponentList, PropComponentList, PropComponentList, PropComponentList}},
      {22, "TSetModelState", {"ObjectId", "State"}, {PropInteger, PropComponentRef}},
      {23, "TAnimatorGroup", {"ObjectId", "Duration", "BeginTime", "AutoStart", "Members", "OnStop"},
       {PropInteger, PropFloat, PropFloat, PropBoolean, PropComponentList, PropComponentList}},
      {24, "TAnimatorSimple",
       {"ObjectId", "Duration", "BeginTime", "AutoStart", "Target", "FromValue", "ToValue", "Smooth", "AutoReverse",
        "RepeatCount"},
       {PropInteger, PropFloat, PropFloat, PropBoolean, PropPropertyRef, PropFloat, PropFloat, PropBoolean, PropBoolean,
        PropInteger}},
      {25, "TAnimatorArpeggio", {"ObjectId", "Duration", "BeginTime", "AutoStart", "Target"},
       {PropInteger, PropFloat, PropFloat, PropBoolean, PropPropertyRef}},
      {26, "TMouseModelController", {"ObjectId", "Model", "ScaleX", "ScaleY"},
       {PropInteger, PropComponentRef, PropFloat, PropFloat}},
      {27, "TAnimatorExpression", {"ObjectId", "Duration", "BeginTime", "AutoStart", "Target", "Expression"},
       {PropInteger, PropFloat, PropFloat, PropBoolean, PropPropertyRef, PropExpression}},
      {28, "TStartAnimator", {"ObjectId", "Animator"}, {PropInteger, PropComponentRef}},
      {65, "TSteeringController",
       {"ObjectId", "Behaviours", "Mass", "MaxSpeed", "MaxForce", "AdjustHeading", "AvoidRadius"},
       {PropInteger, PropComponentList, PropFloat, PropFloat, PropFloat, PropBoolean, PropFloat}},
      {66, "TSteeringBehaviour", {"ObjectId", "Kind", "TargetModel", "TargetCategory", "Weight", "ForceExpression", "Force"},
       {PropInteger, PropByte, PropComponentRef, PropInteger, PropFloat, PropExpression, PropVector3},
       {"Force"}},
      {55, "TCollisionDefine", {"ObjectId", "Cat1", "Cat2", "Action"}, {PropInteger, PropInteger, PropInteger, PropByte}},
  };
  for (const test::TClassLayout& Layout : Layouts) test::ExpectClassLayout(Layout);

  // Created without an owner list, so the unique_ptr is what frees it.
  const std::unique_ptr<TModel> Model(CreateComponent<TModel>());
  EXPECT_EQ(Model->Scale, (TVector3{1, 1, 1}));
  // Active is not among the declared properties in the TModel row; it is set at run time, by a
  // spawn or by TActivateThisModel.
  EXPECT_FALSE(Model->Active);
  const std::unique_ptr<TSpawnModel> Spawn(CreateComponent<TSpawnModel>());
  // Booleans are stored as bytes and true is 255 here, so the exact value is compared; a default
  // of 1 would fail although it also counts as set.
  EXPECT_EQ(Spawn->SpawnActive, 255);
  const std::unique_ptr<TActivateThisModel> Activate(CreateComponent<TActivateThisModel>());
  EXPECT_EQ(Activate->Active, 255);
  const std::unique_ptr<TSteeringController> Steering(CreateComponent<TSteeringController>());
  // The default matters because a controller with Mass 0 leaves the velocity unchanged.
  EXPECT_EQ(Steering->Mass, 1.0f);
}

} // namespace
} // namespace quor
