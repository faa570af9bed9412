// Reading the column-oriented project format: main stream, value streams per type, footer.
#include "core/quor_binary_reader.h"

#include "core/component_manager.h"
#include "core/project_format.h"
#include "core/text_pool.h"

#include <string_view>

namespace quor {
namespace {

// Rebuilds a component tree from one block of memory and reconnects its references. BeginRead uses
// the sizes in the footer to cut the end of the block into one stream per value type,
// ReadComponent then walks the main stream recursively, and EndRead fills in the references. Class
// ids, presence bits and child counts come from the main stream, values from the stream of their
// type, so components and properties must be visited in the written order. A reference may name a
// component read later, so it stays a fixup until the whole tree exists.
void CheckAccepted(const TQuorProperty& Property, const TQuorComponent& Holder, const TQuorComponent& Target) {
  if (!Property.Accepts(Target))
    ShowFatalError("Property " + DescribeProperty(Property, Holder) + " accepts a " + Property.AcceptedClassName +
                   ", not a " + Target.GetInfo().ClassName);
}

} // namespace

std::unique_ptr<TQuorComponent> TQuorReader::ReadRoot() {
  BeginRead();
  std::unique_ptr<TQuorComponent> Root(ReadComponent(nullptr));
  EndRead();
  return Root;
}

TQuorBinaryReader::TQuorBinaryReader(TQuorInputStream& MainStream) : MainStream(MainStream) {}

TQuorBinaryReader::~TQuorBinaryReader() = default;

void TQuorBinaryReader::BeginRead() {
  const std::size_t BlockStart = MainStream.Position();
  const std::size_t BlockSize = MainStream.Size() - BlockStart;
  if (BlockSize < ProjectFooterSize)
    ShowFatalError("Project data is too short for its footer: " + std::to_string(BlockSize) + " bytes");
  const std::size_t FooterStart = MainStream.Size() - ProjectFooterSize;
  MainStream.SetPosition(FooterStart);
  std::array<std::uint16_t, PropTypeCount> Sizes{};
  for (std::uint16_t& Size : Sizes) {
    std::uint8_t Raw[2];
    MainStream.Read(Raw, sizeof(Raw));
    Size = DecodeLE16(Raw);
  }
  std::size_t End = FooterStart;
  // The value streams lie back to back in type order and end at the footer, so going from the last
  // type down finds each start by subtraction: with the footer at 100, sizes 8 and then 12 give
  // the ranges 92 to 100 and 80 to 92.
  for (int Type = PropTypeCount - 1; Type >= 0; --Type) {
    const auto Code = static_cast<TPropertyType>(Type);
    if (!HasValueStream(Code) || Sizes[Type] == 0) continue;
    if (Sizes[Type] > End - BlockStart)
      ShowFatalError(std::string("Project data is damaged: its ") + PropertyTypeName(Code) +
                     " values reach before the start of the data");
    End -= Sizes[Type];
    // These streams point into the main stream's memory, which must stay in place until the tree
    // is read.
    TypeStreams[Type].emplace(MainStream.Memory() + End, Sizes[Type],
                              std::string("Project data (") + PropertyTypeName(Code) + " values)");
  }
  MainStream.SetPosition(BlockStart);
}

TQuorInputStream& TQuorBinaryReader::ValueStream(TPropertyType Type) {
  std::optional<TQuorInputStream>& Stream = TypeStreams[Type];
  if (!Stream) ShowFatalError(std::string("Project data ends early: it holds no ") + PropertyTypeName(Type) + " values");
  return *Stream;
}

TQuorComponent* TQuorBinaryReader::ReadComponent(TQuorComponentList* OwnerList) {
  if (Depth >= MaxNestingDepth)
    ShowFatalError("Project data nests components deeper than " + std::to_string(MaxNestingDepth) + " levels");
  ++Depth;
  const std::uint8_t ClassId = MainStream.ReadByte();
  const TQuorComponentManager& Registry = ComponentManager();
  const TQuorComponentInfo* Info = ClassId < Registry.GetEntryCount() ? Registry.GetInfoById(ClassId) : nullptr;
  if (!Info) ShowFatalError("Unknown class id " + std::to_string(ClassId) + " in project data");

  TQuorComponent* const Component = Info->Create(OwnerList);
  // Without an owner list nobody owns the component until it is returned.
  std::unique_ptr<TQuorComponent> Unowned(OwnerList ? nullptr : Component);
  ComponentsRead.push_back(Component);

  // The lists and owned components come after the values; nested reads stack their own above these.
  const std::size_t DeferredStart = Deferred.size();
  MainStream.BitsBegin();
  for (const TQuorProperty* Property : Component->GetProperties()) {
    // The order of the two tests matters: a runtime property has no bit in the data, so it must be
    // skipped before ReadBit consumes one. A clear bit leaves the property as Create set it.
    if (Property->RuntimeOnly || !MainStream.ReadBit()) continue;
    if (!HasValueStream(Property->PropertyType)) {
      // Children are read from the main stream, which the presence bits are still being drawn
      // from, so they wait until BitsEnd; a nested BitsBegin before that would be fatal.
      Deferred.push_back(Property);
      continue;
    }
    TPropertyValue Value;
    ReadValue(*Component, *Property, Value);
    Component->SetProperty(*Property, Value);
  }
  MainStream.BitsEnd();
  // Each nested read cuts Deferred back to the size it found, so the size tested here is again
  // this component's own after every ReadChildren.
  for (std::size_t I = DeferredStart; I < Deferred.size(); ++I) ReadChildren(*Component, *Deferred[I]);
  Deferred.resize(DeferredStart);

  // The id arrived as an ordinary property value above. A repeated id goes to the component
  // finished last, so a parent replaces its child. The sum is 64-bit because id 2147483647 plus 1
  // does not fit in 32.
  if (Component->ObjectId > 0) {
    ObjectTable[Component->ObjectId] = Component;
    TableSize = std::max<std::int64_t>(TableSize, std::int64_t{Component->ObjectId} + 1);
  }
  --Depth;
  Unowned.release();
  return Component;
}

void TQuorBinaryReader::ReadValue(TQuorComponent& Component, const TQuorProperty& Property, TPropertyValue& Value) {
  TQuorInputStream& Stream = ValueStream(Property.PropertyType);
  switch (Property.PropertyType) {
  case PropFloat: Value.FloatValue = Stream.ReadFloat(); return;
  case PropScalar: Value.FloatValue = ByteToUnit(Stream.ReadByte()); return;
  // Braced lists evaluate from left to right, so the four floats are taken in stream order;
  // function arguments would not guarantee that.
  case PropRect: Value.RectValue = {Stream.ReadFloat(), Stream.ReadFloat(), Stream.ReadFloat(), Stream.ReadFloat()}; return;
  case PropColor:
    Value.ColorValue = {ByteToUnit(Stream.ReadByte()), ByteToUnit(Stream.ReadByte()), ByteToUnit(Stream.ReadByte()),
                        ByteToUnit(Stream.ReadByte())};
    return;
  case PropString: {
    const std::uint8_t Length = Stream.ReadByte();
    if (Length == 0) {
      Value.StringValue = nullptr;
      return;
    }
    char Text[MaxTextLength];
    Stream.Read(Text, Length);
    Value.StringValue = InternText(std::string_view(Text, Length));
    return;
  }
  case PropComponentRef: {
    const std::int32_t Id = Stream.ReadInt32();
    Value.ComponentValue = nullptr;
    if (Id != 0)
      ComponentRefFixups.push_back(
          {static_cast<TQuorComponent**>(Property.Location(Component)), Id, &Property, &Component});
    return;
  }
  case PropInteger: Value.IntegerValue = Stream.ReadInt32(); return;
  case PropPropertyRef: {
    const std::int32_t Id = Stream.ReadInt32();
    const std::uint8_t PropId = Stream.ReadByte();
    // The index is stored with the value now and checked in EndRead. All six bytes of the record
    // are consumed even for id 0, which keeps the stream aligned for the next reference.
    Value.PropertyRefValue = {nullptr, nullptr, Stream.ReadByte()};
    if (Id != 0)
      PropertyRefFixups.push_back(
          {static_cast<TPropertyRef*>(Property.Location(Component)), Id, PropId, &Property, &Component});
    return;
  }
  case PropVector3: Value.Vector3Value = {Stream.ReadFloat(), Stream.ReadFloat(), Stream.ReadFloat()}; return;
  case PropByte:
  case PropBoolean: Value.ByteValue = Stream.ReadByte(); return;
  default: ShowFatalError("TQuorBinaryReader: No readhandler");
  }
}

void TQuorBinaryReader::ReadChildren(TQuorComponent& Component, const TQuorProperty& Property) {
  TPropertyValue Value;
  switch (Property.PropertyType) {
  case PropComponentList:
  case PropExpression: {
    Component.GetProperty(Property, Value);
    const std::uint8_t Count = MainStream.ReadByte();
    // The child joins the list before the check, so after a fatal error the list still frees it.
    for (std::uint8_t I = 0; I < Count; ++I) CheckAccepted(Property, Component, *ReadComponent(Value.ListValue));
    break;
  }
  case PropComponent: {
    std::unique_ptr<TQuorComponent> Child(ReadComponent(nullptr));
    CheckAccepted(Property, Component, *Child);
    Value.ComponentValue = Child.release();
    break;
  }
  default: ShowFatalError("TQuorBinaryReader: No readhandler");
  }
  Component.SetProperty(Property, Value);
}

// Ids 1 and 5 give a TableSize of 6: looking up 5 finds its component, 3 gives null and 6 is
// fatal.
TQuorComponent* TQuorBinaryReader::LookUp(std::int32_t Id) const {
  if (Id < 0 || Id >= TableSize)
    ShowFatalError("QuorArrayList bad index: project data refers to object id " + std::to_string(Id) +
                   ", which it does not hold");
  const auto Found = ObjectTable.find(Id);
  return Found == ObjectTable.end() ? nullptr : Found->second;
}

void TQuorBinaryReader::EndRead() {
  for (const TComponentRefFixup& Fixup : ComponentRefFixups) {
    TQuorComponent* const Target = LookUp(Fixup.Id);
    if (Target) CheckAccepted(*Fixup.Property, *Fixup.Holder, *Target);
    *Fixup.Slot = Target;
  }
  ComponentRefFixups.clear();
  for (const TPropertyRefFixup& Fixup : PropertyRefFixups) {
    TQuorComponent* const Target = LookUp(Fixup.Id);
    const TQuorProperty* const Property = Target ? Target->GetProperties().GetPropertyById(Fixup.PropId) : nullptr;
    // An id or PropId without a match leaves Property null, and the reference is stored without an
    // element check. With 3 cells the indexes 0 to 2 pass.
    if (Property) {
      const std::int32_t Cells = PropertyReferenceCells(Property->PropertyType);
      if (Fixup.Slot->Index >= Cells)
        ShowFatalError("Property " + DescribeProperty(*Fixup.Property, *Fixup.Holder) + " refers to element " +
                       std::to_string(Fixup.Slot->Index) + " of " + DescribeProperty(*Property, *Target) +
                       ", which has " + std::to_string(Cells));
    }
    Fixup.Slot->Component = Target;
    Fixup.Slot->Property = Property;
  }
  PropertyRefFixups.clear();
  // Every id goes back to 0, also that of a component whose id a later one took over.
  for (TQuorComponent* Component : ComponentsRead) Component->ObjectId = 0;
  ComponentsRead.clear();
  ObjectTable.clear();
  TableSize = 0;
}

} // namespace quor
