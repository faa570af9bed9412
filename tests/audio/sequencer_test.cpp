// The step sequencer: steps and tempo, track entries, repeats, rests, the end step, and the music command.
#include "app/quor_application.h"
#include "audio/music.h"
#include "audio/music_control.h"
#include "audio/note.h"
#include "audio/pattern.h"
#include "audio/sound.h"
#include "audio/synthesizer.h"
#include "audio/track.h"
#include "audio/track_entry.h"
#include "core/component_manager.h"
#include "tests/support/fatal_error_capture.h"

#include <limits>

namespace quor {
namespace {

class SequencerTest : public test::ThrowingFatalErrors {
protected:
  void SetUp() override {
    ThrowingFatalErrors::SetUp();
    Synthesizer().DiscardPendingNotes();
    CreateComponent<TSound>(&Music->Instruments)->Template.Length = 7;
    Track = CreateComponent<TTrack>(&Music->Tracks);
  }
  void TearDown() override {
    Synthesizer().DiscardPendingNotes();
    ThrowingFatalErrors::TearDown();
  }

  TPattern& AddPattern(const std::vector<std::uint8_t>& Notes, std::uint8_t Length = 0) {
    TPattern& Pattern = *CreateComponent<TPattern>(&Music->Patterns);
    Pattern.Length = Length;
    for (const std::uint8_t NoteNr : Notes) CreateComponent<TNote>(&Pattern.Notes)->NoteNr = NoteNr;
    return Pattern;
  }
  TTrackEntry& AddEntry(TPattern* Pattern, std::int32_t RepeatCount = 0) {
    TTrackEntry& Entry = *CreateComponent<TTrackEntry>(&Track->Entries);
    Entry.Pattern = Pattern;
    Entry.RepeatCount = RepeatCount;
    return Entry;
  }
  // Runs frames of Dt seconds; for each, the note numbers it queued (0 for none).
  std::vector<int> Frames(int Count, float Dt = 0.25f) {
    std::vector<int> Played;
    for (int I = 0; I < Count; ++I) {
      Music->Advance(Dt);
      TSynthesizer& Synth = Synthesizer();
      Played.push_back(Synth.PendingNoteCount() ? static_cast<int>(Synth.PendingNote(0).NoteNr) : 0);
      EXPECT_LE(Synth.PendingNoteCount(), 1);
      Synth.DiscardPendingNotes();
    }
    return Played;
  }

  std::unique_ptr<TMusic> Music{CreateComponent<TMusic>()};
  TTrack* Track = nullptr;
};

TEST_F(SequencerTest, StepsFollowTheFrameClockAndTheTempo) {
  const struct {
    float Tempo, Dt;
    std::vector<int> Steps;  // Step after each frame
  } Cases[] = {
      {1, 0.0625f, {0, 0, 0, 1, 1, 1, 1, 2}},
      {2, 0.0625f, {0, 1, 1, 2, 2, 3}},
      {3, 0.1f, {0, 0}},  // d = 0.3: the frame leaves the music as it was
  };
  for (const auto& Case : Cases) {
    Music->Tempo = Case.Tempo;
    Music->Start();
    for (std::size_t I = 0; I < Case.Steps.size(); ++I) {
      Music->Advance(Case.Dt);
      EXPECT_EQ(Music->Step, Case.Steps[I]) << Case.Tempo << " frame " << I + 1;
    }
  }
  EXPECT_EQ(Music->TimeToNextStep, 0.25f);
}

TEST_F(SequencerTest, NotesPlayOncePerStepInTheFirstFrameOfTheirStep) {
  AddEntry(&AddPattern({60, 0, 62}));
  Music->Start();
  const std::vector<int> Played = Frames(10, 0.0625f);
  EXPECT_EQ(Played, (std::vector<int>{60, 0, 0, 0, 0, 0, 0, 0, 62, 0})) << "a rest takes its step";
  Music->Start();
  Music->Advance(0.0625f);
  const TNoteEmitEntry& Note = Synthesizer().PendingNote(0);
  EXPECT_EQ(Note.Channel, 0);
  EXPECT_FLOAT_EQ(Note.Length, 0.225f) << "one step less 0.025 s";
  EXPECT_EQ(Note.Sound->Length, 7) << "the instrument's template";
}

TEST_F(SequencerTest, NoteLengthsScaleWithTheTempo) {
  TPattern& Pattern = AddPattern({60, 61});
  static_cast<TNote*>(Pattern.Notes.Get(0))->Length = 2;
  static_cast<TNote*>(Pattern.Notes.Get(1))->Length = 0.05f;
  AddEntry(&Pattern);
  Music->Tempo = 2;
  Music->Start();
  Music->Advance(0.125f);
  EXPECT_FLOAT_EQ(Synthesizer().PendingNote(0).Length, (2 * 0.25f - 0.025f) / 2);
  Synthesizer().DiscardPendingNotes();
  Music->Advance(0.125f);
  EXPECT_LT(Synthesizer().PendingNote(0).Length, 0) << "a very short note ends at its first tick";
}

TEST_F(SequencerTest, RepeatsTheEndStepAndTheNextEntry) {
  // 8 notes repeated once within 32 steps; then 20 notes cut off at the end step; then 16 silent
  // steps without a pattern; then a last note. Each entry starts in the frame after the one that
  // reached its predecessor's end step.
  AddEntry(&AddPattern({1, 2, 3, 4, 5, 6, 7, 8}), 1);
  std::vector<std::uint8_t> Twenty;
  for (std::uint8_t N = 21; N <= 40; ++N) Twenty.push_back(N);
  AddEntry(&AddPattern(Twenty));
  AddEntry(nullptr);
  AddEntry(&AddPattern({99}));
  Music->Start();
  const std::vector<int> Played = Frames(90);
  std::vector<int> Expected;
  // The repeat starts one step after the first pass finds no note left.
  for (int N = 1; N <= 8; ++N) Expected.push_back(N);
  Expected.push_back(0);
  for (int N = 1; N <= 8; ++N) Expected.push_back(N);
  Expected.resize(33, 0);  // steps 17-32, and the frame at step 32 that ends the entry
  // The frame at step EndStep still steps the pattern before the entry ends: a 17th note.
  for (int N = 21; N <= 37; ++N) Expected.push_back(N);
  Expected.resize(Expected.size() + 17, 0);
  Expected.push_back(99);
  Expected.resize(90, 0);
  EXPECT_EQ(Played, Expected);
  EXPECT_TRUE(Track->Finished);
  EXPECT_EQ(Music->Step, 90) << "a finished music keeps counting";
}

TEST_F(SequencerTest, TheLargestRepeatCountRepeatsForEver) {
  AddEntry(&AddPattern({5}), std::numeric_limits<std::int32_t>::max());
  AddEntry(&AddPattern({99}));
  Music->Start();
  const std::vector<int> Played = Frames(100);
  for (std::size_t Frame = 0; Frame < Played.size(); ++Frame)
    EXPECT_EQ(Played[Frame], Frame % 2 == 0 ? 5 : 0) << Frame;  // a pattern of one note repeats every other step
  EXPECT_FALSE(Track->Finished);
}

TEST_F(SequencerTest, ASoundIndexOutsideTheInstrumentsIsFatal) {
  TPattern& Pattern = AddPattern({60});
  static_cast<TNote*>(Pattern.Notes.Get(0))->SoundIndex = 1;
  AddEntry(&Pattern);
  Music->Start();
  EXPECT_FATAL(Music->Advance(0.1f), "QuorArrayList bad index (reading TNote.SoundIndex)");
}

TEST_F(SequencerTest, TheMusicCommandStartsAndStops) {
  TQuorApplication Application;
  SetAppInstance(&Application);
  AddEntry(&AddPattern({60}));
  std::unique_ptr<TMusicControl> Control(CreateComponent<TMusicControl>());
  Control->Execute();
  EXPECT_EQ(Application.CurrentMusic, nullptr) << "no music: nothing happens";
  Control->Music = Music.get();
  Control->Execute();
  EXPECT_EQ(Application.CurrentMusic, Music.get());
  Frames(5);
  Control->Kind = TMusicControl::KindStop;
  Control->Execute();
  EXPECT_EQ(Application.CurrentMusic, nullptr);
  EXPECT_EQ(Music->Step, 5) << "a stopped music keeps its position";
  Control->Kind = 2;
  Control->Execute();
  Control->Kind = TMusicControl::KindPlay;
  Control->Execute();
  EXPECT_EQ(Music->Step, 0) << "playing again starts from the beginning";
  SetAppInstance(nullptr);
}

} // namespace
} // namespace quor
