// The music's clock: steps of 0.25 tempo-scaled seconds, and the tracks stepped within them.
#include "audio/music.h"

#include "audio/note.h"
#include "audio/sound.h"
#include "audio/synthesizer.h"
#include "audio/track.h"
#include "core/component_manager.h"

namespace quor {
namespace {
// Keeps musical time for tracks that play in parallel and turns their notes into synthesizer
// notes. Start rewinds the clock and the tracks. Each Advance stores StepScale, steps the
// unfinished tracks and only then moves the clock, so step 0 is played before Step first rises and
// PlayNote finds the current scale.
constexpr float StepSeconds = 0.25f;
} // namespace

QUOR_REGISTER_CLASS(TMusic);

void TMusic::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TMusic::Instruments>("Instruments", PropComponentList).ElementsOf<TSound>();
  List.AddProperty<&TMusic::Patterns>("Patterns", PropComponentList);
  List.AddProperty<&TMusic::Tracks>("Tracks", PropComponentList).ElementsOf<TTrack>();
  List.AddProperty<&TMusic::Tempo>("Tempo", PropFloat).Default(1.0f);
}

void TMusic::Update() { Instruments.UpdateAll(); }

void TMusic::Start() {
  Step = 0;
  TimeToNextStep = StepSeconds;
  for (std::int32_t I = 0; I < Tracks.GetCount(); ++I) static_cast<TTrack*>(Tracks.Get(I))->Start(*this);
}

void TMusic::Advance(float DeltaTime) {
  const float D = DeltaTime * Tempo;
  if (D > StepSeconds) return;
  StepScale = 1.0f / Tempo;
  for (std::int32_t I = 0; I < Tracks.GetCount(); ++I) {
    TTrack& Track = *static_cast<TTrack*>(Tracks.Get(I));
    if (!Track.Finished) Track.StepTrack();
  }
  TimeToNextStep = TimeToNextStep - D;
  if (TimeToNextStep <= 0) {
    ++Step;
    // Carries the overshoot into the next step: 0.01 left and D = 0.03 give -0.02, then 0.23. D is
    // at most one step here, so one increment is enough.
    TimeToNextStep = TimeToNextStep + StepSeconds;
  }
}

void TMusic::PlayNote(const TNote& Note) {
  const TSound& Sound = static_cast<const TSound&>(*Instruments.GetReading(Note.SoundIndex, "TNote.SoundIndex"));
  // Ends 0.025 tempo-scaled seconds early: length 2 at tempo 2 lasts (0.5 - 0.025) x 0.5 = 0.2375
  // s.
  const float Seconds = (Note.Length * StepSeconds - 0.025f) * StepScale;
  Synthesizer().EmitNote(Sound.Template, 0, static_cast<float>(Note.NoteNr), Seconds);
}

} // namespace quor
