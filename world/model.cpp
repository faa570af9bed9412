// Model properties, per-frame movement and the parent and child links.
#include "world/model.h"

#include "core/clock.h"
#include "core/component_manager.h"
#include "math/random.h"
#include "world/model_state.h"
#include "world/models.h"

namespace quor {

// Each frame Update moves the position by the velocity, reports the move to the separation grids
// and then runs the command lists of an active model. A store that code makes into Position goes
// through NoteDirectStore instead, which takes the model out of the grids' cells. Parent and child
// hold plain pointers to each other, so unlinking and destruction have to clear both sides.
QUOR_REGISTER_CLASS(TModel);

namespace {

// A moving axis only: a still one is left exactly as it is, even when it holds an infinity.
void Advance(float& Coordinate, float Speed, float DeltaTime) {
  if (Speed != 0) Coordinate = Speed * DeltaTime + Coordinate;
}

} // namespace

TModel::TModel() : RandomValue(Random()), ChildModels(TModelList::CreateReferenced()) {}

TModel::~TModel() {
  DetachFromParent();
  // A child adopted by another model since then can still be listed here; its newer parent link
  // has to stay.
  for (TModel* Child : *ChildModels)
    if (Child->ParentModel == this) Child->ParentModel = nullptr;
}

void TModel::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TModel::Definitions>("Definitions", PropComponentList);
  List.AddProperty<&TModel::Components>("Components", PropComponentList);
  List.AddProperty<&TModel::OnRender>("OnRender", PropComponentList);
  List.AddProperty<&TModel::OnUpdate>("OnUpdate", PropComponentList);
  List.AddProperty<&TModel::OnSpawn>("OnSpawn", PropComponentList);
  List.AddProperty<&TModel::OnRemove>("OnRemove", PropComponentList);
  List.AddProperty<&TModel::OnCollision>("OnCollision", PropComponentList);
  List.AddProperty<&TModel::OnEveryFrame>("OnEveryFrame", PropComponentList);
  List.AddProperty<&TModel::Position>("Position", PropVector3);
  List.AddProperty<&TModel::Rotation>("Rotation", PropVector3);
  List.AddProperty<&TModel::Velocity>("Velocity", PropVector3);
  List.AddProperty<&TModel::Scale>("Scale", PropVector3).Default(TVector3{1, 1, 1});
  List.AddProperty<&TModel::Category>("Category", PropByte);
  List.AddProperty<&TModel::CollisionBounds>("CollisionBounds", PropRect);
  List.AddProperty<&TModel::CollisionOffset>("CollisionOffset", PropVector3);
  List.AddProperty<&TModel::RandomValue>("RandomValue", PropFloat).Runtime();
}

void TModel::NoteDirectStore(const TQuorProperty& Property) {
  if (Property.Location != &detail::LocateMember<&TModel::Position>) return;
  PositionStoredByCode = true;
  // Without live models the flag alone is enough: a grid built later reads it and keeps the model
  // unbound.
  if (TModels* const Live = GetModels()) Live->SeparationGrids.Unbind(*this);
}

void TModel::Update() {
  const float DeltaTime = GetClock()->DeltaTime;
  Advance(Position.X, Velocity.X, DeltaTime);
  Advance(Position.Y, Velocity.Y, DeltaTime);
  Advance(Position.Z, Velocity.Z, DeltaTime);
  // Stands before the Active test because inactive models move too, and their grid entries must
  // follow.
  if (TModels* const Live = GetModels()) Live->SeparationGrids.Moved(*this);
  if (!Active) return;
  OnUpdate.ExecuteAll();
  // State is read after OnUpdate has run, so a state set there gets its own OnUpdate in the same
  // frame.
  if (State) State->OnUpdate.ExecuteAll();
  OnRender.UpdateAll();
}

void TModel::AdoptChild(TModel* Child) {
  ChildModels->Add(Child);
  Child->ParentModel = this;
}

void TModel::DropLastChild() {
  TModel* const Child = ChildModels->Pop();
  if (Child->ParentModel == this) Child->ParentModel = nullptr;
}

// RemoveModel ends here for a child, which shortens the parent's list and lets the parent's
// removal loop reach the next child.
void TModel::DetachFromParent() {
  if (!ParentModel) return;
  const std::int32_t Index = ParentModel->ChildModels->IndexOf(this);
  if (Index >= 0) ParentModel->ChildModels->RemoveAt(Index);
  ParentModel = nullptr;
}

} // namespace quor
