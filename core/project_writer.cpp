// The inverse of the project reader: numbers referenced components, then writes every stream.
#include "core/project_writer.h"

#include "core/class_defaults.h"
#include "core/component_children.h"
#include "core/component_manager.h"
#include "core/project_format.h"
#include "platform/executable_image.h"
#include "platform/pe_image.h"

#include <array>
#include <bit>
#include <cstring>
#include <unordered_set>

namespace quor {
namespace {

// Turns a component tree into a data block in passes that depend on their order: collect the tree,
// number the components that references point at, write the components recursively, then join the
// streams. Class ids, presence bits and list counts go to the main stream and values to the stream
// of their type, so a value is tied to its property only by the order of writing. The passes share
// the ObjectId kept in the components themselves, which numbering sets and value writing reads.
// Packing then puts such a block and its size behind a program image.
class TProjectWriter {
public:
  std::vector<std::uint8_t> Write(TQuorComponent& Root);

private:
  void CollectTree(TQuorComponent& Component, int Depth);
  void NumberReferencedComponents();
  void WriteComponent(TQuorComponent& Component);
  bool IsPresent(const TQuorComponent& Component, const TQuorProperty& Property);
  void WriteValue(const TQuorComponent& Component, const TQuorProperty& Property, const TPropertyValue& Value);
  void WritePropertyRef(const TQuorComponent& Component, const TQuorProperty& Property, const TPropertyRef& Ref);
  void WriteChildren(TQuorComponent& Component, const TQuorProperty& Property);
  std::vector<std::uint8_t> Assemble() const;

  // Parents come before their children. This order decides the numbering, and the id reset walks
  // the same list.
  std::vector<TQuorComponent*> TreeOrder;
  std::unordered_set<const TQuorComponent*> InTree;
  std::vector<std::uint8_t> MainStream;
  // Indexed by type code. The streams of types that hold components stay empty but still get a
  // footer entry.
  std::array<std::vector<std::uint8_t>, PropTypeCount> ValueStreams;
  TClassDefaults Defaults;
};

// Ids exist only while the data is written.
struct TObjectIdReset {
  const std::vector<TQuorComponent*>& Components;
  ~TObjectIdReset() {
    for (TQuorComponent* Component : Components) Component->ObjectId = 0;
  }
};

std::vector<std::uint8_t> TProjectWriter::Write(TQuorComponent& Root) {
  // Made before the tree is collected: it refers to the list instead of copying it, so on leaving
  // Write it clears the ids of whatever was collected by then.
  const TObjectIdReset Reset{TreeOrder};
  CollectTree(Root, 1);
  NumberReferencedComponents();
  WriteComponent(Root);
  return Assemble();
}

void TProjectWriter::CollectTree(TQuorComponent& Component, int Depth) {
  if (Depth > MaxNestingDepth)
    ShowFatalError("The project nests components deeper than " + std::to_string(MaxNestingDepth) + " levels");
  // Numbering takes 0 as "no id yet", so an id left here would pass for one already given.
  Component.ObjectId = 0;
  TreeOrder.push_back(&Component);
  InTree.insert(&Component);
  ForEachChild(Component, false, [&](TQuorComponent& Child) { CollectTree(Child, Depth + 1); });
}

// Gives ids in order of first reference, from 1, because 0 is written for a null reference. If the
// first component refers to C and then B, and a later one to C again, C gets 1 and B gets 2.
// Components that nothing refers to keep 0.
void TProjectWriter::NumberReferencedComponents() {
  std::int32_t NextId = 1;
  auto Number = [&](const TQuorComponent& Holder, const TQuorProperty& Property, TQuorComponent* Target) {
    if (!Target) return;
    if (!InTree.contains(Target))
      ShowFatalError("Property " + DescribeProperty(Property, Holder) +
                     " refers to a component outside the project tree");
    if (Target->ObjectId == 0) Target->ObjectId = NextId++;
  };
  for (const TQuorComponent* Component : TreeOrder) {
    for (const TQuorProperty* Property : Component->GetProperties()) {
      if (Property->RuntimeOnly) continue;
      TPropertyValue Value;
      if (Property->PropertyType == PropComponentRef) {
        Component->GetProperty(*Property, Value);
        Number(*Component, *Property, Value.ComponentValue);
      } else if (Property->PropertyType == PropPropertyRef) {
        Component->GetProperty(*Property, Value);
        Number(*Component, *Property, Value.PropertyRefValue.Component);
      }
    }
  }
}

// Lists count as present when not empty and an owned child when not null; other values are
// compared with the class default. So a 0 is still written where the default is 1.
bool TProjectWriter::IsPresent(const TQuorComponent& Component, const TQuorProperty& Property) {
  TPropertyValue Value;
  Component.GetProperty(Property, Value);
  switch (Property.PropertyType) {
  case PropComponentList:
  case PropExpression: return Value.ListValue->GetCount() > 0;
  case PropComponent: return Value.ComponentValue != nullptr;
  default: break;
  }
  // Absent values read back as the default of a new component of the class.
  return !Defaults.HoldsDefault(Component, Property, Value);
}

void TProjectWriter::WriteComponent(TQuorComponent& Component) {
  const std::int32_t ClassId = Component.GetInfo().ClassId;
  if (ClassId > MaxClassId)
    ShowFatalError("Class " + Component.GetInfo().ClassName + " has id " + std::to_string(ClassId) +
                   ", above the 255 that project data can hold");
  MainStream.push_back(static_cast<std::uint8_t>(ClassId));

  // Children wait until the presence bytes are out, because their records go to the same main
  // stream and would otherwise land between those bytes.
  std::vector<const TQuorProperty*> Children;
  std::uint8_t Bits = 0;
  int BitNo = 0;
  for (const TQuorProperty* Property : Component.GetProperties()) {
    // Runtime-only properties take no bit, so they do not shift the bits of the stored ones.
    if (Property->RuntimeOnly) continue;
    if (IsPresent(Component, *Property)) {
      // The first property takes the lowest bit. With ten stored properties of which the first,
      // third and tenth are present, the bytes are 5 and 2.
      Bits |= static_cast<std::uint8_t>(1u << BitNo);
      if (HoldsComponents(Property->PropertyType)) {
        Children.push_back(Property);
      } else {
        TPropertyValue Value;
        Component.GetProperty(*Property, Value);
        WriteValue(Component, *Property, Value);
      }
    }
    if (++BitNo == 8) {
      MainStream.push_back(Bits);
      Bits = 0;
      BitNo = 0;
    }
  }
  // Writes the last, partly filled byte; after exactly eight properties the loop has already
  // written it.
  if (BitNo > 0) MainStream.push_back(Bits);
  for (const TQuorProperty* Property : Children) WriteChildren(Component, *Property);
}

void TProjectWriter::WriteValue(const TQuorComponent& Component, const TQuorProperty& Property,
                                const TPropertyValue& Value) {
  std::vector<std::uint8_t>& Out = ValueStreams[Property.PropertyType];
  const auto Float = [&Out](float Number) { AppendLE32(Out, std::bit_cast<std::uint32_t>(Number)); };
  switch (Property.PropertyType) {
  case PropFloat: Float(Value.FloatValue); break;
  // Rounds to 1/255 steps: 0.5 becomes 128, which reads back as about 0.502.
  case PropScalar: Out.push_back(UnitToByte(Value.FloatValue)); break;
  case PropRect:
    for (const float Member : {Value.RectValue.X1, Value.RectValue.Y1, Value.RectValue.X2, Value.RectValue.Y2})
      Float(Member);
    break;
  case PropColor:
    for (const float Channel : {Value.ColorValue.R, Value.ColorValue.G, Value.ColorValue.B, Value.ColorValue.A})
      Out.push_back(UnitToByte(Channel));
    break;
  case PropString: {
    // A null text is written like an empty one, as a single length byte of 0. No terminator is
    // stored.
    const std::size_t Length = Value.StringValue ? std::strlen(Value.StringValue) : 0;
    if (Length > MaxTextLength)
      ShowFatalError("Property " + DescribeProperty(Property, Component) + " holds a text of " +
                     std::to_string(Length) + " bytes; project data holds at most 255");
    Out.push_back(static_cast<std::uint8_t>(Length));
    Out.insert(Out.end(), Value.StringValue, Value.StringValue + Length);
    break;
  }
  case PropComponentRef:
    AppendLE32(Out, Value.ComponentValue ? static_cast<std::uint32_t>(Value.ComponentValue->ObjectId) : 0);
    break;
  case PropInteger: AppendLE32(Out, static_cast<std::uint32_t>(Value.IntegerValue)); break;
  case PropPropertyRef: WritePropertyRef(Component, Property, Value.PropertyRefValue); break;
  case PropVector3:
    for (const float Member : {Value.Vector3Value.X, Value.Vector3Value.Y, Value.Vector3Value.Z}) Float(Member);
    break;
  case PropByte:
  case PropBoolean: Out.push_back(Value.ByteValue); break;
  default: ShowFatalError(std::string("Project data cannot hold a ") + PropertyTypeName(Property.PropertyType));
  }
}

// Writes six bytes: the component's id in four, the property id and the element index in one each.
void TProjectWriter::WritePropertyRef(const TQuorComponent& Component, const TQuorProperty& Property,
                                      const TPropertyRef& Ref) {
  const std::string Where = "Property " + DescribeProperty(Property, Component);
  std::int32_t Cells = 256;  // with no property the index is only bounded by its byte
  if (Ref.Component) {
    // Only the property's id is stored, so the target must have this very property under that id;
    // another class may use the same id for something else.
    if (!Ref.Property || Ref.Component->GetProperties().GetPropertyById(Ref.Property->PropId) != Ref.Property)
      ShowFatalError(Where + " names no property of the component it refers to");
    Cells = PropertyReferenceCells(Ref.Property->PropertyType);
  } else if (Ref.Property) {
    ShowFatalError(Where + " names a property but no component");
  }
  // A vector, with three cells, accepts 0 to 2. The bound also keeps the index within the byte it
  // is cast to below.
  if (Ref.Index < 0 || Ref.Index >= Cells)
    ShowFatalError(Where + " refers to element " + std::to_string(Ref.Index) + ", outside its property");
  std::vector<std::uint8_t>& Out = ValueStreams[PropPropertyRef];
  AppendLE32(Out, Ref.Component ? static_cast<std::uint32_t>(Ref.Component->ObjectId) : 0);
  Out.push_back(Ref.Property ? Ref.Property->PropId : 0);
  Out.push_back(static_cast<std::uint8_t>(Ref.Index));
}

void TProjectWriter::WriteChildren(TQuorComponent& Component, const TQuorProperty& Property) {
  TPropertyValue Value;
  Component.GetProperty(Property, Value);
  // An owned child needs no count: its presence bit already says that one record follows.
  if (Property.PropertyType == PropComponent) {
    WriteComponent(*Value.ComponentValue);
    return;
  }
  const std::int32_t Count = Value.ListValue->GetCount();
  if (Count > MaxListCount)
    ShowFatalError("List " + DescribeProperty(Property, Component) + " holds " + std::to_string(Count) +
                   " components; project data holds at most 255");
  MainStream.push_back(static_cast<std::uint8_t>(Count));
  for (TQuorComponent* Child : *Value.ListValue) WriteComponent(*Child);
}

// Joins the main stream, the value streams in type code order and the footer of 28 bytes. The main
// stream's size is not stored but follows from the rest: a block of 100 bytes with 40 bytes of
// values leaves 32 for it.
std::vector<std::uint8_t> TProjectWriter::Assemble() const {
  std::vector<std::uint8_t> Data = MainStream;
  std::vector<std::uint8_t> Footer;
  for (int Type = 0; Type < PropTypeCount; ++Type) {
    const std::vector<std::uint8_t>& Stream = ValueStreams[Type];
    if (Stream.size() > MaxValueStreamSize)
      ShowFatalError("The project holds " + std::to_string(Stream.size()) + " bytes of " +
                     PropertyTypeName(static_cast<TPropertyType>(Type)) +
                     " values; project data holds at most 65,535");
    Data.insert(Data.end(), Stream.begin(), Stream.end());
    AppendLE16(Footer, static_cast<std::uint16_t>(Stream.size()));
  }
  Data.insert(Data.end(), Footer.begin(), Footer.end());
  return Data;
}

} // namespace

std::vector<std::uint8_t> WriteProjectData(TQuorComponent& Root) { return TProjectWriter().Write(Root); }

std::vector<std::uint8_t> PackProject(const std::vector<std::uint8_t>& Player, const std::vector<std::uint8_t>& Data) {
  if (Data.size() > UINT32_MAX) ShowFatalError("Project data is too large to pack");
  // Copies the image alone, so the padding below is worked out without anything that followed it.
  std::vector<std::uint8_t> Game(Player.begin(), Player.begin() + static_cast<std::ptrdiff_t>(AnyExecutableImageSize(Player)));
  // Code signing appends a certificate table at an 8-byte boundary, padding the file first when it
  // ends elsewhere; zeros before the data make the game end at one, so that the table follows the
  // data's size directly, where the player looks for it.
  if (IsPeImage(Player)) Game.resize(Game.size() + (8 - (Game.size() + Data.size() + 4) % 8) % 8, 0);
  // With an image of 1000 bytes and 101 bytes of data, the sum including the size is 1105, so 7
  // zeros bring the game to 1112, a multiple of 8. The outer remainder turns a padding of 8 into
  // 0.
  Game.insert(Game.end(), Data.begin(), Data.end());
  // The size goes last because the reader starts there and counts back to the data, which also
  // keeps it clear of the zeros.
  AppendLE32(Game, static_cast<std::uint32_t>(Data.size()));
  return Game;
}

} // namespace quor
