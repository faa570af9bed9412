// The sound's properties, each bound to the template field of the same name.
#include "audio/sound.h"

#include "audio/synthesizer.h"
#include "core/component_manager.h"

namespace quor {
namespace {

// Exposes an instrument's synthesizer voice as named properties. C++ has no member pointer that
// reaches from TSound into a field of its Template, so each property gets a locator function,
// instantiated from member pointers, that returns the field's address in a given sound.
// DeclareProperties registers the voice's direct fields first, then its numbered modulations,
// envelopes and LFOs. The destructor detaches the template from queued notes, which refer to it by
// address.
template <auto Field>
void* LocateField(TQuorComponent& Component) {
  return &(static_cast<TSound&>(Component).Template.*Field);
}

// A field of envelope, LFO or modulation Index of the template.
template <auto Parts, int Index, auto Field>
void* LocatePartField(TQuorComponent& Component) {
  // Picks the array, then the element, then the field: &TVoice::Envelopes, 1 and
  // &TEnvelope::AttackTime lead to Template.Envelopes[1].AttackTime. The unchecked cast requires
  // the component to be a TSound.
  return &((static_cast<TSound&>(Component).Template.*Parts)[Index].*Field);
}

template <auto Field>
TQuorProperty& AddField(TQuorPropertyList& List, const char* Name, TPropertyType Type) {
  // Returns the new property so that a caller can chain Default onto it.
  return List.AddProperty(Name, &LocateField<Field>, Type);
}

template <int Index>
void AddModulation(TQuorPropertyList& List, const char* Active, const char* Source, const char* Target,
                   const char* Amount) {
  // A locator receives only the component, so Index has to be fixed at compile time, giving every
  // route its own set of functions.
  List.AddProperty(Active, &LocatePartField<&TVoice::Modulations, Index, &TModulation::Active>, PropBoolean);
  List.AddProperty(Source, &LocatePartField<&TVoice::Modulations, Index, &TModulation::Source>, PropByte);
  List.AddProperty(Target, &LocatePartField<&TVoice::Modulations, Index, &TModulation::Target>, PropByte);
  List.AddProperty(Amount, &LocatePartField<&TVoice::Modulations, Index, &TModulation::Amount>, PropFloat);
}

template <int Index>
void AddEnvelope(TQuorPropertyList& List, const char* Active, const char* Attack, const char* Release) {
  List.AddProperty(Active, &LocatePartField<&TVoice::Envelopes, Index, &TEnvelope::Active>, PropBoolean);
  List.AddProperty(Attack, &LocatePartField<&TVoice::Envelopes, Index, &TEnvelope::AttackTime>, PropFloat);
  List.AddProperty(Release, &LocatePartField<&TVoice::Envelopes, Index, &TEnvelope::ReleaseTime>, PropFloat);
}

template <int Index>
void AddLfo(TQuorPropertyList& List, const char* Active, const char* Bipolar, const char* Style, const char* Speed) {
  List.AddProperty(Active, &LocatePartField<&TVoice::Lfos, Index, &TLfo::Active>, PropBoolean);
  List.AddProperty(Bipolar, &LocatePartField<&TVoice::Lfos, Index, &TLfo::Bipolar>, PropBoolean);
  List.AddProperty(Style, &LocatePartField<&TVoice::Lfos, Index, &TLfo::Style>, PropByte);
  List.AddProperty(Speed, &LocatePartField<&TVoice::Lfos, Index, &TLfo::Speed>, PropFloat);
}

} // namespace

QUOR_REGISTER_CLASS(TSound);

// The body runs before Template is destroyed, so DetachTemplate can still copy the voice into the
// queued entries that point at it. Notes already started need nothing, since StartNote copied the
// template into their own voice.
TSound::~TSound() { Synthesizer().DetachTemplate(Template); }

void TSound::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  AddField<&TVoice::Length>(List, "Length", PropFloat);
  // TVoice itself initialises Volume and Pan to 0; the defaults declared here are 0.25 and 0.5.
  AddField<&TVoice::Volume>(List, "Volume", PropScalar).Default(0.25f);
  AddField<&TVoice::BaseNoteNr>(List, "BaseNoteNr", PropFloat);
  AddField<&TVoice::Osc1Waveform>(List, "Osc1Waveform", PropByte);
  AddField<&TVoice::Osc1NoteModifier>(List, "Osc1NoteModifier", PropFloat);
  AddField<&TVoice::UseOsc2>(List, "UseOsc2", PropBoolean);
  AddField<&TVoice::Osc2Waveform>(List, "Osc2Waveform", PropByte);
  AddField<&TVoice::Osc2NoteModifier>(List, "Osc2NoteModifier", PropFloat);
  AddField<&TVoice::HardSync>(List, "HardSync", PropBoolean);
  AddField<&TVoice::UseFilter>(List, "UseFilter", PropBoolean);
  AddField<&TVoice::FilterCutoff>(List, "FilterCutoff", PropFloat);
  AddField<&TVoice::FilterResonance>(List, "FilterResonance", PropFloat);
  AddField<&TVoice::Pan>(List, "Pan", PropScalar).Default(0.5f);
  // Names count from 1 and indexes from 0, so Mod4Amount is Modulations[3].Amount; the envelopes
  // and LFOs below follow the same rule.
  AddModulation<0>(List, "Mod1Active", "Mod1Source", "Mod1Target", "Mod1Amount");
  AddModulation<1>(List, "Mod2Active", "Mod2Source", "Mod2Target", "Mod2Amount");
  AddModulation<2>(List, "Mod3Active", "Mod3Source", "Mod3Target", "Mod3Amount");
  AddModulation<3>(List, "Mod4Active", "Mod4Source", "Mod4Target", "Mod4Amount");
  AddEnvelope<0>(List, "Env1Active", "Env1AttackTime", "Env1ReleaseTime");
  AddEnvelope<1>(List, "Env2Active", "Env2AttackTime", "Env2ReleaseTime");
  AddLfo<0>(List, "Lfo1Active", "Lfo1Bipolar", "Lfo1Style", "Lfo1Speed");
  AddLfo<1>(List, "Lfo2Active", "Lfo2Bipolar", "Lfo2Style", "Lfo2Speed");
}

} // namespace quor
