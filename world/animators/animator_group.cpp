// Animator groups: members started, advanced and stopped together.
#include "world/animators/animator_group.h"

#include "core/component_manager.h"

namespace quor {

// Runs a set of animators as one: a start, an advance or a stop reaches the group's own state
// first and then its members, though an inactive group advances none of them. When the members'
// finishing ends the group, Stop goes to all of them again before the OnStop commands run.
QUOR_REGISTER_CLASS(TAnimatorGroup);

namespace {

// Members holds animators only (the reader and the text format accept nothing else).
TAnimatorBase& MemberAt(const TQuorComponentList& Members, std::int32_t Index) {
  return static_cast<TAnimatorBase&>(*Members.Get(Index));
}

} // namespace

void TAnimatorGroup::DeclareProperties(TQuorPropertyList& List) {
  TAnimatorBase::DeclareProperties(List);
  List.AddProperty<&TAnimatorGroup::Members>("Members", PropComponentList).ElementsOf<TAnimatorBase>();
  List.AddProperty<&TAnimatorGroup::OnStop>("OnStop", PropComponentList);
}

void TAnimatorGroup::Advance(float DeltaTime) {
  TAnimatorBase::Advance(DeltaTime);
  if (!IsActive) return;
  const std::int32_t Count = Members.GetCount();
  // An empty group begins with false here, so with Duration 0 it keeps running instead of stopping
  // on its first frame.
  bool AllFinished = Count > 0;
  for (std::int32_t Index = 0; Index < Count; ++Index) {
    TAnimatorBase& Member = MemberAt(Members, Index);
    Member.Advance(DeltaTime);
    AllFinished = AllFinished && Member.HasFinished;
  }
  if (Duration == 0 && AllFinished) Stop();
}

void TAnimatorGroup::Start() {
  TAnimatorBase::Start();
  for (std::int32_t Index = 0; Index < Members.GetCount(); ++Index) MemberAt(Members, Index).Start();
}

void TAnimatorGroup::Stop() {
  TAnimatorBase::Stop();
  for (std::int32_t Index = 0; Index < Members.GetCount(); ++Index) MemberAt(Members, Index).Stop();
  // The commands come last, so they run after the members' Stop calls, and nothing here undoes a
  // restart they make.
  OnStop.ExecuteAll();
}

} // namespace quor
