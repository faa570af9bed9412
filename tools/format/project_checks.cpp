// The rules of quor check, by class, and the walk that applies them to every component.
#include "tools/format/project_checks.h"

#include "core/component_manager.h"
#include "core/quor_component_list.h"
#include "render/render_beams.h"
#include "render/render_net.h"
#include "render/render_particles.h"
#include "render/render_text.h"
#include "render/text_extent.h"
#include "render/use_material.h"
#include "world/model.h"
#include "world/spawn_model.h"
#include "tools/format/command_passes.h"
#include "tools/schema/element_names.h"
#include "tools/format/property_text.h"
#include "tools/schema/property_value_text.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>

namespace quor::tools {
namespace {

// Checks one tree in two walks: CollectReferenced notes the targets of property references, then
// Visit applies the pass check, the value warnings and the class rule to each component it
// reaches. Everything found goes through Report into Findings. An instance serves one tree, since
// Check moves Findings out and Referenced is not cleared.
class TTreeChecker {
public:
  std::vector<TCheckFinding> Check(const TQuorComponent& Root) {
    // This walk has to finish first: a reference may sit in a component that Visit reaches later
    // than the text it names, and CheckTextBounds needs the full set.
    CollectReferenced(Root);
    Visit(Root, {});
    return std::move(Findings);
  }

private:
  // Reports about a component come before those of its children, because the child lists are
  // walked in a second loop over the properties. Pass tells when the list holding the component
  // runs. Expression lists are not entered here; CollectReferenced does go into them.
  void Visit(const TQuorComponent& Component, const TListPass& Pass) {
    CheckPass(Component, Pass);
    for (const TQuorProperty* Property : Component.GetProperties()) {
      if (Property->RuntimeOnly) continue;
      TPropertyValue Value;
      Component.GetProperty(*Property, Value);
      // The warnings read a plain value, so lists, components and references are left to the walk
      // below.
      if (IsPlainType(Property->PropertyType))
        if (auto Message = PropertyValueWarning(Component, *Property, Value))
          Report(Component, Property, std::move(*Message));
    }
    const std::string Element = ElementNameOf(Component.GetInfo().ClassName);
    // Most of the rules cast to a concrete class or look up a property by name without a check, so
    // a key in the table has to be the element name of a class that fits its rule.
    if (const auto Rule = ClassRules().find(Element); Rule != ClassRules().end()) Rule->second(*this, Component);
    for (const TQuorProperty* Property : Component.GetProperties()) {
      TPropertyValue Value;
      Component.GetProperty(*Property, Value);
      if (Property->PropertyType == PropComponentList) {
        // The pass is worked out anew for each list from the component, the property and the pass
        // inherited so far, so a nested list can take over what an outer one decided.
        const TListPass ChildPass = PassOfList(Component, *Property, Pass);
        for (const TQuorComponent* Child : *Value.ListValue) Visit(*Child, ChildPass);
      } else if (Property->PropertyType == PropComponent && Value.ComponentValue) {
        // A component held as a single value is not run by the list around its owner, so it starts
        // with a default pass instead of inheriting this one.
        Visit(*Value.ComponentValue, {});
      }
    }
  }

  // Components that a property reference names: code or an animator may move or change them.
  void CollectReferenced(const TQuorComponent& Component) {
    // Only the component that a reference names is recorded, not which of its properties, so a
    // text counts as referenced even when code changes just its color. References are looked for
    // inside expressions too, as that is where code uses them.
    for (const TQuorProperty* Property : Component.GetProperties()) {
      TPropertyValue Value;
      Component.GetProperty(*Property, Value);
      if (Property->PropertyType == PropPropertyRef && Value.PropertyRefValue.Component)
        Referenced.insert(Value.PropertyRefValue.Component);
      else if (Property->PropertyType == PropComponentList || Property->PropertyType == PropExpression)
        for (const TQuorComponent* Child : *Value.ListValue) CollectReferenced(*Child);
      else if (Property->PropertyType == PropComponent && Value.ComponentValue)
        CollectReferenced(*Value.ComponentValue);
    }
  }

  // A command runs in whatever list holds it; in the other pass it does nothing that is seen.
  void CheckPass(const TQuorComponent& Component, const TListPass& Pass) {
    const TFramePass Belongs = PassOfCommand(Component);
    // Silence is the answer whenever either side is undecided. A report needs a list with a known
    // pass and a command that belongs to the other one.
    if (Pass.Pass == TFramePass::None || Belongs == TFramePass::None || Belongs == Pass.Pass) return;
    const std::string Element = ElementNameOf(Component.GetInfo().ClassName);
    // DecidingOwner is read without a check, which relies on its being set whenever the pass is
    // not None.
    const std::string Owner = ElementNameOf(Pass.DecidingOwner->GetInfo().ClassName);
    // The article follows the first letter in upper case, as in "a Model's OnRender".
    const std::string Where = (std::strchr("AEIOU", Owner[0]) ? "an " : "a ") + Owner + "'s " + Pass.DecidingList;
    if (Belongs == TFramePass::Render)
      Report(Component, nullptr,
             Element + " draws or sets render state, but it runs in the update pass (in " + Where +
                 "), and the picture is cleared before it is drawn: it belongs in a model's OnRender");
    else
      Report(Component, nullptr,
             Element + " changes the game, but it runs while the picture is drawn (in " + Where +
                 "): it belongs in an update list such as OnUpdate");
  }

  using TRule = std::function<void(TTreeChecker&, const TQuorComponent&)>;

  // The table is built on the first call and then shared by every checker, so the rules capture
  // nothing and get the checker as a parameter. A class without an entry simply has no rule.
  static const std::map<std::string, TRule>& ClassRules() {
    static const std::map<std::string, TRule> Rules{
        {"SetAppState", [](TTreeChecker& Checker, const TQuorComponent& Component) {
           Checker.RequireReference(Component, "State", "SetAppState without a State ends the game with an error when it runs");
         }},
        {"SetModelState", [](TTreeChecker& Checker, const TQuorComponent& Component) {
           Checker.RequireReference(Component, "State", "SetModelState without a State does nothing");
         }},
        {"SpawnModel", [](TTreeChecker& Checker, const TQuorComponent& Component) {
           // With no Model this reports, and CheckReplacedPosition then returns at once, so the
           // command gets one finding and no null is followed.
           Checker.RequireReference(Component, "Model", "SpawnModel without a Model does nothing");
           Checker.CheckReplacedPosition(dynamic_cast<const TSpawnModel&>(Component));
         }},
        {"Model", [](TTreeChecker& Checker, const TQuorComponent& Component) {
           Checker.CheckScaledLighting(dynamic_cast<const TModel&>(Component));
         }},
        {"MeshSphere", [](TTreeChecker& Checker, const TQuorComponent& Component) {
           // The two minimums are tested separately, so a sphere with 2 Rings and 0 Segments gets
           // two findings.
           Checker.RequireAtLeast(Component, "Rings", 3, "a sphere needs at least 3 Rings: it makes an empty mesh");
           Checker.RequireAtLeast(Component, "Segments", 1, "a sphere needs at least 1 Segments: it makes an empty mesh");
         }},
        {"Music", [](TTreeChecker& Checker, const TQuorComponent& Component) { Checker.CheckNoteSounds(Component); }},
        {"Bitmap", [](TTreeChecker& Checker, const TQuorComponent& Component) {
           Checker.CheckSizeCode(Component, "Width");
           Checker.CheckSizeCode(Component, "Height");
         }},
        {"RenderText", [](TTreeChecker& Checker, const TQuorComponent& Component) { Checker.CheckText(Component); }},
        {"RenderNet", [](TTreeChecker& Checker, const TQuorComponent& Component) { Checker.CheckNetSize(Component); }},
        {"RenderBeams", [](TTreeChecker& Checker, const TQuorComponent& Component) { Checker.CheckBeamCount(Component); }},
        {"RenderParticles",
         [](TTreeChecker& Checker, const TQuorComponent& Component) { Checker.CheckLiveParticles(Component); }},
    };
    return Rules;
  }

  static std::string VectorText(const TVector3& Vector) {
    return FormatFloat(Vector.X) + " " + FormatFloat(Vector.Y) + " " + FormatFloat(Vector.Z);
  }

  // Spawning gives the live model the command's position (or the spawner's), whatever the template's.
  void CheckReplacedPosition(const TSpawnModel& Spawn) {
    // A missing Model has already been reported by RequireReference.
    if (!Spawn.Model) return;
    const TVector3& Own = Spawn.Model->Position;
    const TVector3& Given = Spawn.Position;
    // Nothing is lost when the template stands at the origin or already has the command's
    // position: 0 2 0 on both sides is silent. With UseSpawnerPosition the final place is not
    // known here, so any template position other than the origin is reported.
    if ((Own.X == 0 && Own.Y == 0 && Own.Z == 0) ||
        (!Spawn.UseSpawnerPosition && Own.X == Given.X && Own.Y == Given.Y && Own.Z == Given.Z))
      return;
    const std::string Place = Spawn.UseSpawnerPosition ? "the spawning model's Position"
                                                       : "its own Position, " + VectorText(Spawn.Position);
    Report(Spawn, nullptr,
           "SpawnModel places the model at " + Place + ": the model's Position " + VectorText(Spawn.Model->Position) +
               " is replaced (give it to the SpawnModel)");
  }

  // Lighting takes the mesh's normals as the model's Scale leaves them: shorter or longer than 1,
  // they darken the model or wash it out to white. A scale of 0 hides the model and matters not.
  void CheckScaledLighting(const TModel& Model) {
    const TVector3& Scale = Model.Scale;
    // The comparison is exact, so a Scale of 1 1 1.01 is already a candidate, while a single zero
    // axis is enough to skip the model.
    if ((Scale.X == 1 && Scale.Y == 1 && Scale.Z == 1) || Scale.X == 0 || Scale.Y == 0 || Scale.Z == 0) return;
    if (!DrawsLit(ListOf(Model, "OnRender"))) return;
    Report(Model, Model.GetProperties().FindByName("Scale"),
           "a lit material on a model of Scale " + VectorText(Scale) +
               ": lighting uses the mesh's normals scaled with the model, which washes it out below 1 and "
               "darkens it above; scale the mesh instead (MeshSphere Scale, MeshBox Scale) or draw it unlit");
  }

  // Whether a render list, or a list inside it, makes a lit material current.
  static bool DrawsLit(const std::vector<const TQuorComponent*>& List) {
    // One lit material anywhere below is enough: the search goes into every list property at any
    // depth, but not into components held as single values. It does not follow the order of
    // commands, so a lit material that a later command replaces still counts.
    for (const TQuorComponent* Item : List) {
      if (const auto* Use = dynamic_cast<const TUseMaterial*>(Item); Use && Use->Material && Use->Material->Lighting)
        return true;
      for (const TQuorProperty* Property : Item->GetProperties())
        if (Property->PropertyType == PropComponentList && DrawsLit(ListOf(*Item, Property->Name))) return true;
    }
    return false;
  }

  // Name has to be a component property of the class: the lookup result is used without a null
  // check and ComponentValue is the member read. The finding concerns the component as a whole, so
  // no property is passed on.
  void RequireReference(const TQuorComponent& Component, const char* Name, const char* Message) {
    const TQuorProperty* Property = Component.GetProperties().FindByName(Name);
    TPropertyValue Value;
    Component.GetProperty(*Property, Value);
    if (!Value.ComponentValue) Report(Component, nullptr, Message);
  }

  // Name has to be an integer property that exists, since IntegerValue is read. Least itself is
  // accepted: with a minimum of 3, a value of 3 passes and 2 is reported.
  void RequireAtLeast(const TQuorComponent& Component, const char* Name, std::int32_t Least, const char* Message) {
    const TQuorProperty* Property = Component.GetProperties().FindByName(Name);
    TPropertyValue Value;
    Component.GetProperty(*Property, Value);
    if (Value.IntegerValue < Least) Report(Component, Property, Message);
  }

  // 32 << code pixels: past code 25 that leaves 32 bits and the game ends; past 4096 pixels
  // (code 7) graphics drivers commonly refuse the texture, which also ends it.
  void CheckSizeCode(const TQuorComponent& Component, const char* Name) {
    // 32 << 25 is 1073741824, the largest of these sizes that a signed 32-bit integer holds; one
    // more shift gives 2147483648.
    constexpr int LargestCode = 25;
    constexpr int LargestPortableCode = 7;
    const TQuorProperty* Property = Component.GetProperties().FindByName(Name);
    TPropertyValue Value;
    Component.GetProperty(*Property, Value);
    // The code is a byte and cannot be negative, so the upper limits are the only ones to test.
    const int Code = Value.ByteValue;
    const std::string Size = std::string(Name) + " " + std::to_string(Code) + " is a size code, ";
    // The stricter limit is tested first, so a code gets at most one finding. The size is
    // calculated only in the second branch, where the shift is 25 at most: code 8 is shown as 8192
    // pixels.
    if (Code > LargestCode)
      Report(Component, Property,
             Size + "32 pixels shifted left by it, which no bitmap can be: expected 0 to 7 (32 to 4096 pixels)");
    else if (Code > LargestPortableCode)
      Report(Component, Property,
             Size + std::to_string(std::int64_t{32} << Code) + " pixels, beyond the 4096 many graphics drivers allow");
  }

  // A played note takes its sound from the music's Instruments by position; one beyond the list
  // ends the game. Lists may hold components of any class in data made by other means.
  void CheckNoteSounds(const TQuorComponent& Music) {
    // A missing list counts as zero instruments, so every sounding note is then out of range.
    const std::size_t Instruments = ListOf(Music, "Instruments").size();
    for (const TQuorComponent* Pattern : ListOf(Music, "Patterns"))
      for (const TQuorComponent* Note : ListOf(*Pattern, "Notes")) {
        const TQuorProperty* Index = Note->GetProperties().FindByName("SoundIndex");
        const TQuorProperty* Number = Note->GetProperties().FindByName("NoteNr");
        // Type as well as name is tested because ByteValue is meaningful only for a byte property;
        // an item of some other class is passed over.
        if (!Index || !Number || Index->PropertyType != PropByte || Number->PropertyType != PropByte) continue;
        TPropertyValue SoundIndex, NoteNr;
        Note->GetProperty(*Index, SoundIndex);
        Note->GetProperty(*Number, NoteNr);
        // Positions count from 0: with 3 Instruments, 0 to 2 are valid and 3 is reported. A note
        // whose NoteNr is 0 is left out whatever its SoundIndex.
        if (NoteNr.ByteValue != 0 && SoundIndex.ByteValue >= Instruments)
          Report(*Note, Index,
                 "SoundIndex " + std::to_string(SoundIndex.ByteValue) + " lies outside the music's " +
                     std::to_string(Instruments) + " Instruments: the game ends with an error when the note plays");
      }
  }

  // Neither can change at run time: expression code writes only numbers.
  void CheckText(const TQuorComponent& Component) {
    const auto& Text = dynamic_cast<const TRenderText&>(Component);
    // This tests for a null text, so a text that is present but empty is not reported here.
    if (!Text.Text && !Text.TextFloatRef.Component)
      Report(Component, nullptr, "RenderText without Text or TextFloatRef draws nothing");
    CheckTextBounds(Text);
  }

  // A constant text where it stands: what code moves, scales or lays out per character may be
  // meant to run off the window (a scroller) and is left alone.
  void CheckTextBounds(const TRenderText& Text) {
    // A text fed by TextFloatRef has no fixed width, and one in Referenced may be moved or scaled,
    // so the stored X, Y and Scale would prove nothing about where it ends up.
    if (!Text.Text || Text.TextFloatRef.Component || Referenced.contains(&Text) || Text.RenderCharExpression.GetCount() > 0)
      return;
    const TTextExtent Extent = TextExtent(Text.Text, Text.X, Text.Y, Text.Scale);
    // The first edge passed is named, in the order right, left, top, bottom. A text too wide on
    // both sides therefore gives one finding, for the right edge, whose message still shows the
    // full span. Ending exactly at 1 or -1 is inside.
    const char* Edge = Extent.Right > 1  ? "right"
                       : Extent.Left < -1 ? "left"
                       : Extent.Top > 1   ? "top"
                       : Extent.Bottom < -1 ? "bottom"
                                            : nullptr;
    if (!Edge) return;
    Report(Text, nullptr,
           "RenderText \"" + std::string(Text.Text) + "\" runs past the window's " + Edge + " edge: at X " +
               FormatFloat(Text.X) + ", Y " + FormatFloat(Text.Y) + " and Scale " + FormatFloat(Text.Scale) +
               " it spans x " + Rounded(Extent.Left) + " to " + Rounded(Extent.Right) + " and y " +
               Rounded(Extent.Bottom) + " to " + Rounded(Extent.Top) + ", and the window -1 to 1");
  }

  static std::string Rounded(double Value) {
    // Three significant digits fit this buffer easily, even with a sign and an exponent. The
    // rounding is for display alone: an extent of 1.001 is reported yet printed as 1.
    char Text[32];
    std::snprintf(Text, sizeof Text, "%.3g", Value);
    return Text;
  }

  void CheckNetSize(const TQuorComponent& Component) {
    const auto& Net = dynamic_cast<const TRenderNet&>(Component);
    const TQuorProperty* XCount = Component.GetProperties().FindByName("XCount");
    // Negative counts are dealt with before LimitedNetCounts is asked. When both are negative, the
    // finding points at XCount.
    if (Net.XCount < 0 || Net.YCount < 0) {
      Report(Component, Net.XCount < 0 ? XCount : Component.GetProperties().FindByName("YCount"),
             "a net with a negative XCount or YCount has no cells: it draws nothing");
      return;
    }
    // Any difference between the counts returned and those stored means that the net is cut down
    // when drawn. A side has two more vertices than its count, so 254 by 254 gives 256 x 256,
    // exactly 65536. The message adds the 2 in 64 bits, because a count near the 32-bit maximum
    // would overflow.
    const auto [Columns, Rows] = LimitedNetCounts(Net.XCount, Net.YCount);
    if (Columns != Net.XCount || Rows != Net.YCount)
      Report(Component, XCount,
             "a net of " + std::to_string(std::int64_t{Net.XCount} + 2) + " x " + std::to_string(std::int64_t{Net.YCount} + 2) +
                 " vertices is more than a mesh addresses (65536): it is drawn with XCount " + std::to_string(Columns) +
                 " and YCount " + std::to_string(Rows));
  }

  void CheckBeamCount(const TQuorComponent& Component) {
    const auto& Beams = dynamic_cast<const TRenderBeams&>(Component);
    // Exactly MaxBeams is still drawn in full and stays silent.
    if (Beams.BeamCount > TRenderBeams::MaxBeams)
      Report(Component, Component.GetProperties().FindByName("BeamCount"),
             "BeamCount " + std::to_string(Beams.BeamCount) + " is more than a fan holds: it stops at " +
                 std::to_string(TRenderBeams::MaxBeams) + " beams");
  }

  // The stored rate and lifetime; expression code may change them while the game runs.
  void CheckLiveParticles(const TQuorComponent& Component) {
    const auto& Particles = dynamic_cast<const TRenderParticles&>(Component);
    // Rate times lifetime is the number alive once emission is steady: 100 a second living 2
    // seconds makes 200. Multiplying as doubles keeps large values from overflowing an integer.
    const double Live = double(Particles.ParticlesPerSecond) * double(Particles.ParticleLifetime);
    if (Live > double(TRenderParticles::MaxParticles))
      Report(Component, Component.GetProperties().FindByName("ParticlesPerSecond"),
             "ParticlesPerSecond x ParticleLifetime asks for more live particles than the " +
                 std::to_string(TRenderParticles::MaxParticles) + " one emitter keeps: it stops emitting there");
  }

  // The components of the list property Name; none when the component has no such list.
  static std::vector<const TQuorComponent*> ListOf(const TQuorComponent& Component, const char* Name) {
    const TQuorProperty* Property = Component.GetProperties().FindByName(Name);
    // A missing property or one of another type gives an empty result, so callers can ask any
    // component without knowing its class.
    if (!Property || Property->PropertyType != PropComponentList) return {};
    TPropertyValue Value;
    Component.GetProperty(*Property, Value);
    // The vector is a copy of the pointers; the components still belong to the tree.
    return {Value.ListValue->begin(), Value.ListValue->end()};
  }

  void Report(const TQuorComponent& Component, const TQuorProperty* Property, std::string Message) {
    // The finding keeps the addresses of the component and the property, so the tree has to
    // outlive the findings.
    Findings.push_back({&Component, Property, std::move(Message)});
  }

  // Kept in the order of the walk, which is the order the caller receives.
  std::vector<TCheckFinding> Findings;
  // Used for membership tests alone; the pointers are not owned.
  std::set<const TQuorComponent*> Referenced;
};

} // namespace

// A fresh checker for every call keeps references and findings of one tree out of the next.
std::vector<TCheckFinding> CheckProjectTree(const TQuorComponent& Root) { return TTreeChecker().Check(Root); }

} // namespace quor::tools
