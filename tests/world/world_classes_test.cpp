// The model and collision classes keep the ids, property order and defaults that project data relies on.
#include "core/component_manager.h"
#include "tests/support/class_layout.h"
#include "world/activate_this_model.h"
#include "world/model.h"
#include "world/spawn_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quor {
namespace {

TEST(WorldClasses, KeepTheirIdsAndPropertyOrder) {
  const test::TClassLayout Layouts[] = {
      {6, "TModel", {"ObjectId", "Definitions", "Components", "OnRender", "OnUpdate", "OnSpawn", "OnRemove",
                     "OnCollision", "OnEveryFrame", "Position", "Rotation", "Velocity", "Scale", "Category",
                     "CollisionBounds", "CollisionOffset", "RandomValue"}},
      {8, "TSpawnModel", {"ObjectId", "Model", "Position", "SpawnStyle", "UseSpawnerPosition", "SpawnActive", "SpawnAsChild"}},
      {9, "TRemoveModel", {"ObjectId"}},
      {10, "TActivateThisModel", {"ObjectId", "Active"}},
      {15, "TRemoveAllModels", {"ObjectId"}},
      {21, "TModelState", {"ObjectId", "OnStart", "OnUpdate", "OnLeave", "SpareList"}},
      {22, "TSetModelState", {"ObjectId", "State"}},
      {55, "TCollisionDefine", {"ObjectId", "Cat1", "Cat2", "Action"}},
  };
  for (const test::TClassLayout& Layout : Layouts) test::ExpectClassLayout(Layout);
  const TQuorProperty* RandomValue = ComponentManager().GetInfoById(6)->GetProperties().FindByName("RandomValue");
  EXPECT_TRUE(RandomValue->RuntimeOnly);

  const std::unique_ptr<TModel> Model(CreateComponent<TModel>());
  EXPECT_EQ(Model->Scale, (TVector3{1, 1, 1}));
  EXPECT_FALSE(Model->Active);
  const std::unique_ptr<TSpawnModel> Spawn(CreateComponent<TSpawnModel>());
  EXPECT_EQ(Spawn->SpawnActive, 255);
  const std::unique_ptr<TActivateThisModel> Activate(CreateComponent<TActivateThisModel>());
  EXPECT_EQ(Activate->Active, 255);
}

} // namespace
} // namespace quor
