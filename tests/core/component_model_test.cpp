// Lists, descriptors, defaults, change flags and deep copy of the component model.
#include "core/command.h"
#include "core/component_manager.h"
#include "core/quor_parent_component.h"
#include "tests/core/project_test_classes.h"
#include "tests/support/fatal_error_capture.h"

#include <vector>

namespace quor {
namespace {

// A class exercising every kind of property, registered beyond the engine's ids.
class TTestThing : public TCommand {
public:
  // The order of these calls decides the ids: Position is declared fourth and gets PropId 4, so a
  // property put in before it would shift the number that a test below expects.
  void DeclareProperties(TQuorPropertyList& List) override {
    TQuorComponent::DeclareProperties(List);
    List.AddProperty<&TTestThing::Speed>("Speed", PropFloat).Default(2.5f);
    List.AddProperty<&TTestThing::Visible>("Visible", PropBoolean).DefaultTrue();
    // A runtime-only property still gets its default when the component is created, but Clone does
    // not copy its current value.
    List.AddProperty<&TTestThing::Time>("Time", PropFloat).Runtime().Default(7.0f);
    List.AddProperty<&TTestThing::Position>("Position", PropVector3);
    List.AddProperty<&TTestThing::Target>("Target", PropComponentRef);
    List.AddProperty<&TTestThing::Watch>("Watch", PropPropertyRef);
    List.AddProperty<&TTestThing::Items>("Items", PropComponentList);
  }
  void Execute() override { ++Executed; }
  // The log takes addresses for comparison only; they must not be followed, as the objects are
  // gone.
  ~TTestThing() override {
    if (DestroyedLog) DestroyedLog->push_back(this);
  }

  float Speed = 0;
  TQuorBool Visible = 0;
  float Time = 0;
  TVector3 Position;
  TQuorComponent* Target = nullptr;
  TPropertyRef Watch;
  TQuorComponentList Items;
  int Executed = 0;
  // Shared by all instances. A test that points it at a local vector has to set it back to null
  // before that vector goes, or a later destructor would write into dead memory.
  static inline std::vector<const TTestThing*>* DestroyedLog = nullptr;
};
QUOR_REGISTER_TEST_CLASS(TTestThing, 200);

const TQuorProperty& PropertyNamed(const TQuorComponent& Component, const char* Name) {
  const TQuorProperty* Property = Component.GetProperties().FindByName(Name);
  EXPECT_NE(Property, nullptr) << Name;
  return *Property;
}

// The fixture lets EXPECT_FATAL check a fatal error's message while the test carries on after it.
class ComponentModel : public test::ThrowingFatalErrors {};

// Capacity grows by 4 up to 12, then by 16 up to 76, then by 19, a quarter of 76. The 77th item
// causes that last step, and the 95 items then fill the list exactly. Null items count like
// others.
TEST_F(ComponentModel, ListGrowsByTheFixedSequence) {
  TQuorArrayList<TQuorComponent>* List = TQuorArrayList<TQuorComponent>::CreateReferenced();
  std::vector<std::int32_t> Capacities;
  for (int I = 0; I < 95; ++I) {
    const std::int32_t Before = List->GetCapacity();
    List->Add(nullptr);
    if (List->GetCapacity() != Before) Capacities.push_back(List->GetCapacity());
  }
  EXPECT_EQ(Capacities, (std::vector<std::int32_t>{4, 8, 12, 28, 44, 60, 76, 95}));
  delete List;
}

TEST_F(ComponentModel, BadIndicesAreFatal) {
  TQuorComponentList List;
  TTestThing* Thing = CreateComponent<TTestThing>(&List);
  // The list holds one item, so 1 is the first index out of range.
  EXPECT_FATAL(List.Get(1), "QuorArrayList bad index");
  // The list's own address serves as a pointer that is surely not among its items. Removing an
  // absent item ends in the same error as a bad index.
  EXPECT_FATAL(List.Remove(reinterpret_cast<TQuorComponent*>(&List)), "QuorArrayList bad index");
  // A negative id is fatal, unlike an unused id within the range, for which the manager returns
  // null.
  EXPECT_FATAL(ComponentManager().GetInfoById(-1), "QuorArrayList bad index");
  EXPECT_EQ(List.Get(0), Thing);
}

TEST_F(ComponentModel, OwningListsFreeWhatTheyRemoveAndClearGoesBackToFront) {
  // Each item writes its id to the log as it is destroyed. The log is held by reference, so Freed
  // is declared outside the block in which the list lives.
  struct Counted {
    explicit Counted(std::vector<int>& Log, int Id) : Log(Log), Id(Id) {}
    ~Counted() { Log.push_back(Id); }
    std::vector<int>& Log;
    int Id;
  };
  std::vector<int> Freed;
  {
    TQuorArrayList<Counted> List;
    for (int I = 0; I < 4; ++I) List.Add(new Counted(Freed, I));
    List.Pop();
    EXPECT_EQ(Freed, (std::vector<int>{3}));
    // Items 0, 1, 2 are left after Pop. Removing index 0 frees item 0 and moves item 2 there,
    // which gives 2, 1. At the end of the block the list clears from the back, so 1 is freed
    // before 2.
    List.SwapRemove(0);  // the last item moves into the hole
    EXPECT_EQ(Freed, (std::vector<int>{3, 0}));
    ASSERT_EQ(List.GetCount(), 2);
    EXPECT_EQ(List.Get(0)->Id, 2);
    EXPECT_FATAL(List.SwapRemove(2), "QuorArrayList bad index");
  }
  EXPECT_EQ(Freed, (std::vector<int>{3, 0, 1, 2}));
}

// The members start at zero, so the values seen here come from the declared defaults. Changed is
// already set on a new component because the defaults go through SetProperty.
TEST_F(ComponentModel, DefaultsApplyThroughSetPropertyAndBooleanTrueIs255) {
  TTestThing* Thing = CreateComponent<TTestThing>();
  EXPECT_EQ(Thing->Speed, 2.5f);
  EXPECT_EQ(Thing->Visible, 255);
  EXPECT_EQ(Thing->Time, 7.0f);
  EXPECT_TRUE(Thing->Changed);
  delete Thing;
}

template <class T>
struct TTemplateThing {};

// Messages name a class by its own name, without namespaces; a form without one shows as mangled.
TEST_F(ComponentModel, ReadableClassNamesDropTheNamespaces) {
  struct TLocalThing {};
  EXPECT_EQ(ReadableClassName(typeid(TTestThing)), "TTestThing");
  EXPECT_EQ(ReadableClassName(typeid(TQuorParentComponent)), "TQuorParentComponent");
  EXPECT_EQ(ReadableClassName(typeid(TQuorPropertyList)), "TQuorPropertyList");
  EXPECT_EQ(ReadableClassName(typeid(::testing::Test)), "Test");
  // Template instances and classes local to a function have no plain name of their own to show, so
  // typeid's name comes back unaltered.
  EXPECT_EQ(ReadableClassName(typeid(TTemplateThing<int>)), typeid(TTemplateThing<int>).name());
  EXPECT_EQ(ReadableClassName(typeid(TLocalThing)), typeid(TLocalThing).name());
}

TEST_F(ComponentModel, PropIdsFollowDeclarationOrderAndSetPropertyMarksTheOwnerList) {
  TQuorParentComponent* Parent = CreateComponent<TQuorParentComponent>();
  TTestThing* Thing = CreateComponent<TTestThing>(&Parent->Children);
  // Adding a child does not mark the list, so the mark seen after SetProperty can come from that
  // call alone.
  EXPECT_FALSE(Parent->Children.Changed);
  EXPECT_EQ(PropertyNamed(*Thing, "Position").PropId, 4);
  TPropertyValue Value;
  Value.Vector3Value = {1, 2, 3};
  Thing->SetProperty(PropertyNamed(*Thing, "Position"), Value);
  EXPECT_TRUE(Parent->Children.Changed);
  TPropertyValue Read;
  Thing->GetProperty(PropertyNamed(*Thing, "Position"), Read);
  EXPECT_EQ(Read.Vector3Value, (TVector3{1, 2, 3}));
  delete Parent;
}

// A vector takes three cells, X, Y and Z at 0, 1 and 2, so index 2 is the address of Z. Index -1
// means the property as a whole and gives its first cell.
TEST_F(ComponentModel, PropertyAddressesAre32BitCells) {
  TTestThing Thing;
  const TQuorProperty& Position = PropertyNamed(Thing, "Position");
  EXPECT_EQ(Thing.GetPropertyAddress(Position, 2), &Thing.Position.Z);
  EXPECT_EQ(Thing.GetPropertyAddress(Position, -1), &Thing.Position.X);
}

TEST_F(ComponentModel, DestroyingAComponentDetachesItAndListsDestroyLastToFirst) {
  TQuorComponentList* List = new TQuorComponentList();
  TTestThing* First = CreateComponent<TTestThing>(List);
  TTestThing* Second = CreateComponent<TTestThing>(List);
  TTestThing* Third = CreateComponent<TTestThing>(List);
  // A component destroyed on its own takes itself out of its list; otherwise the list would later
  // destroy it a second time.
  delete First;
  ASSERT_EQ(List->GetCount(), 2);
  EXPECT_EQ(List->Get(0), Second);
  std::vector<const TTestThing*> Destroyed;
  // Logging starts after First is gone, so the log shows only the order in which the list destroys
  // the two that are left.
  TTestThing::DestroyedLog = &Destroyed;
  delete List;
  TTestThing::DestroyedLog = nullptr;
  EXPECT_EQ(Destroyed, (std::vector<const TTestThing*>{Third, Second}));
}

TEST_F(ComponentModel, SettingAnOwnedChildDestroysTheOneItReplaces) {
  test::TEveryType Holder;
  const TQuorProperty& Child = PropertyNamed(Holder, "Child");
  TTestThing* First = CreateComponent<TTestThing>();
  TTestThing* Second = CreateComponent<TTestThing>();
  std::vector<const TTestThing*> Destroyed;
  TTestThing::DestroyedLog = &Destroyed;
  TPropertyValue Value;
  // Setting Second destroys First. Setting Second once more must destroy nothing, or the holder
  // would be left with a dangling child.
  for (TTestThing* Thing : {First, Second, Second}) {
    Value.ComponentValue = Thing;
    Holder.SetProperty(Child, Value);
  }
  EXPECT_EQ(Destroyed, (std::vector<const TTestThing*>{First})) << "setting the same child again keeps it";
  // Setting null also destroys the child held so far, so Holder has nothing left to free when it
  // goes.
  Value.ComponentValue = nullptr;
  Holder.SetProperty(Child, Value);
  TTestThing::DestroyedLog = nullptr;
  EXPECT_EQ(Destroyed, (std::vector<const TTestThing*>{First, Second}));
}

TEST_F(ComponentModel, ExecuteAllExecutesCommandsAndUpdatesTheRest) {
  TQuorComponentList List;
  TTestThing* Command = CreateComponent<TTestThing>(&List);
  CreateComponent<TQuorParentComponent>(&List);
  List.ExecuteAll();
  EXPECT_EQ(Command->Executed, 1);
  TQuorParentComponent Parent;
  // Updating a parent updates its children but does not execute them, even when they are commands;
  // ExecuteAll on a list does execute them.
  Parent.Children.AddComponent(CreateComponent<TTestThing>());
  Parent.Update();
  EXPECT_EQ(static_cast<TTestThing*>(Parent.Children.Get(0))->Executed, 0);
}

TEST_F(ComponentModel, CloneRedirectsInnerReferencesAndKeepsOuterOnes) {
  TQuorComponentList World;
  TTestThing* Outside = CreateComponent<TTestThing>(&World);
  TTestThing* Model = CreateComponent<TTestThing>(&World);
  TTestThing* Inner = CreateComponent<TTestThing>(&Model->Items);
  TTestThing* Pointer = CreateComponent<TTestThing>(&Model->Items);
  // Pointer refers to a component inside Model, once directly and once through a property
  // reference to cell 1. Inner refers to Outside, which is not part of Model. The copy must point
  // to its own Inner but still to the same Outside.
  Pointer->Target = Inner;
  Pointer->Watch = {Inner, &PropertyNamed(*Inner, "Position"), 1};
  Inner->Target = Outside;
  Model->Time = 99;

  TTestThing* Copy = static_cast<TTestThing*>(Model->Clone());
  ASSERT_EQ(Copy->Items.GetCount(), 2);
  auto* CopyInner = static_cast<TTestThing*>(Copy->Items.Get(0));
  auto* CopyPointer = static_cast<TTestThing*>(Copy->Items.Get(1));
  EXPECT_EQ(CopyPointer->Target, CopyInner);
  EXPECT_EQ(CopyPointer->Watch.Component, CopyInner);
  EXPECT_EQ(CopyPointer->Watch.Index, 1);
  EXPECT_EQ(CopyInner->Target, Outside);
  EXPECT_EQ(Copy->Time, 7.0f) << "runtime-only properties start at the class default";
  // The copy joins no list, not even the one that holds Model, so the caller owns it and deletes
  // it below.
  EXPECT_EQ(Copy->OwnerList, nullptr);
  // Cloning leaves ObjectId at 0 in both the copy and the original. The casts give the elements
  // one common type, which the braced list needs.
  for (const TQuorComponent* Component : {static_cast<TQuorComponent*>(Copy), Copy->Items.Get(0), Copy->Items.Get(1),
                                          static_cast<TQuorComponent*>(Model), static_cast<TQuorComponent*>(Inner)})
    EXPECT_EQ(Component->ObjectId, 0);
  delete Copy;
}

} // namespace
} // namespace quor
