// TModel: a game object with a transform, a velocity, a category, a collision rectangle and command lists.
#pragma once

#include "core/quor_component_list.h"

#include <cstdint>
#include <memory>

namespace quor {

class TModel;
class TModelState;
using TModelList = TQuorArrayList<TModel>;

class TModel : public TQuorComponent {
public:
  TModel();
  // Leaves no live model pointing at this one as its parent, or listing it as a child.
  ~TModel() override;

  void DeclareProperties(TQuorPropertyList& List) override;
  // A store into Position marks the model PositionStoredByCode.
  void NoteDirectStore(const TQuorProperty& Property) override;
  // Moves by Velocity (active or not); while active runs OnUpdate, the state's OnUpdate and
  // the per-frame Update of the OnRender items.
  void Update() override;

  // Makes Child one of this model's children.
  void AdoptChild(TModel* Child);
  // Leaves the parent's child list, when there is a parent.
  void DetachFromParent();
  // Takes the last child out of the child list, and this model out of its parent link.
  void DropLastChild();

  TQuorComponentList Definitions;  // owned, never run (variable definitions)
  TQuorComponentList Components;   // owned, never run
  TQuorComponentList OnRender;
  TQuorComponentList OnUpdate;
  TQuorComponentList OnSpawn;
  TQuorComponentList OnRemove;
  TQuorComponentList OnCollision;
  TQuorComponentList OnEveryFrame;
  TVector3 Position;
  TVector3 Rotation;  // in turns
  TVector3 Velocity;  // units per second
  TVector3 Scale;
  std::uint8_t Category = 0;
  TRect4 CollisionBounds;    // X1 = width, Y1 = height
  TVector3 CollisionOffset;  // x and y only
  float RandomValue = 0;

  // Run-time fields: never in project data, never copied.
  TModelState* State = nullptr;
  // Live models spawned as children of this one; the list never frees them.
  const std::unique_ptr<TModelList> ChildModels;
  TModel* ParentModel = nullptr;
  // Set when the object itself (not a copy) was spawned: removal leaves it alive.
  bool KeepOnRemove = false;
  bool Active = false;
  // In the removal queue, waiting for the flush.
  bool RemovalQueued = false;
  // Code or an animator may store into Position, so it can change outside the model's movement.
  bool PositionStoredByCode = false;
};

} // namespace quor
