// Note starts: the sound is copied when its note starts at the end of the update pass, not when it is queued.
#include "app/program_entry.h"
#include "app/quor_application.h"
#include "audio/music.h"
#include "audio/note.h"
#include "audio/pattern.h"
#include "audio/play_sound.h"
#include "audio/sound.h"
#include "audio/track.h"
#include "audio/track_entry.h"
#include "core/command.h"
#include "core/component_manager.h"
#include "core/quor_parent_component.h"
#include "platform/headless/headless_platform.h"
#include "tests/audio/synth_fixture.h"
#include "world/model.h"

#include <functional>

namespace quor {
namespace {

using test::PlainVoice;
using test::SynthTest;

TEST_F(SynthTest, AChangeToTheSoundAfterItsNoteIsQueuedIsHeard) {
  TVoice Sound = PlainVoice();
  Synth->EmitNote(Sound, 0, 57, 0);
  Sound.BaseNoteNr = 12;
  Sound.Length = 0.5f;
  Synth->StartPendingNotes();
  const TVoice& Voice = Synth->GetVoice(0);
  EXPECT_EQ(Voice.BaseNoteNr, 12);
  EXPECT_EQ(Voice.Length, 0.5f);
  EXPECT_NEAR(Voice.Osc1Frequency, 440, 0.001f) << "note 57 twelve semitones up";
}

// Every queued note starts in one pass, each with its own sound as the pass left it; a sound that
// goes away keeps, for each of its notes, the state it had then, whatever its memory holds later.
TEST_F(SynthTest, EveryQueuedNoteStartsWithItsSoundAsThePassLeftItAndAFreedOneAsItWent) {
  TVoice Kept = PlainVoice(), Freed = PlainVoice();
  const float Notes[] = {57, 60, 64, 67};
  for (const float Note : Notes) Synth->EmitNote(Note == 57 || Note == 64 ? Kept : Freed, 0, Note, 0);
  Kept.BaseNoteNr = 12;
  Freed.BaseNoteNr = 5;
  Synth->DetachTemplate(Freed);
  Freed.BaseNoteNr = 99;  // the freed memory in other hands
  Kept.Length = 0.5f;
  Synth->StartPendingNotes();
  EXPECT_EQ(Synth->PendingNoteCount(), 0);
  const struct {
    float NoteNr, BaseNoteNr, Length;
  } Expected[] = {{57, 12, 0.5f}, {60, 5, 1}, {64, 12, 0.5f}, {67, 5, 1}};
  for (std::int32_t I = 0; I < 4; ++I) {
    const TVoice& Voice = Synth->GetVoice(I);
    EXPECT_TRUE(Voice.Active) << "voice " << I;
    EXPECT_EQ(Voice.NoteNr, Expected[I].NoteNr) << "voice " << I;
    EXPECT_EQ(Voice.BaseNoteNr, Expected[I].BaseNoteNr) << "voice " << I;
    EXPECT_EQ(Voice.Length, Expected[I].Length) << "voice " << I;
  }
}

TEST(NoteQueue, ASoundFreedWhileItsNoteIsQueuedLeavesItsLastStateWithTheNote) {
  Synthesizer().DiscardPendingNotes();
  auto* Sound = CreateComponent<TSound>();
  Synthesizer().EmitNote(Sound->Template, 0, 60, 0);
  Sound->Template.BaseNoteNr = 7;
  delete Sound;  // a removed model copy that carried its own sound
  ASSERT_EQ(Synthesizer().PendingNoteCount(), 1);
  EXPECT_EQ(Synthesizer().PendingNote(0).Sound->BaseNoteNr, 7);
  EXPECT_EQ(Synthesizer().PendingNote(0).Sound->Volume, 0.25f);
  Synthesizer().DiscardPendingNotes();
}

// Runs a test's function from a command list.
class TRunFunction : public TCommand {
public:
  void Execute() override { Function(); }
  std::function<void()> Function;
};
QUOR_REGISTER_TEST_CLASS(TRunFunction, 240);

// The update pass advances the music before any list runs and starts the queued notes after
// everything else, so both the music's note and a played one start with what the pass left in
// their sounds.
TEST(UpdatePass, MusicIsAdvancedFirstAndNotesStartLast) {
  const TPlatformScope Headless(HeadlessPlatform());
  auto* Root = CreateComponent<TQuorParentComponent>();
  auto* App = CreateComponent<TQuorApplication>(&Root->Children);
  App->Sound = TSoundMode::Capture;
  auto* Music = CreateComponent<TMusic>(&App->States);
  auto* Instrument = CreateComponent<TSound>(&Music->Instruments);
  Instrument->Template.Length = 1;
  auto* Pattern = CreateComponent<TPattern>(&Music->Patterns);
  CreateComponent<TNote>(&Pattern->Notes)->NoteNr = 60;
  CreateComponent<TTrackEntry>(&CreateComponent<TTrack>(&Music->Tracks)->Entries)->Pattern = Pattern;
  std::int32_t QueuedBeforeTheLists = -1;
  CreateComponent<TRunFunction>(&App->OnUpdate)->Function = [&] {
    QueuedBeforeTheLists = Synthesizer().PendingNoteCount();
  };
  auto* Played = CreateComponent<TSound>(&App->States);
  Played->Template.Length = 0.1f;
  auto* Play = CreateComponent<TPlaySound>(&App->OnUpdate);
  Play->Sound = Played;
  Play->NoteNr = 50;
  // A live model's list runs after the application's: the changes made there are still heard.
  auto* Model = CreateComponent<TModel>(&App->States);
  Model->KeepOnRemove = true;
  Model->Active = true;
  CreateComponent<TRunFunction>(&Model->OnUpdate)->Function = [&] {
    Instrument->Template.BaseNoteNr = 12;
    Played->Template.BaseNoteNr = 7;
  };
  const std::unique_ptr<TQuorApplication> Running = AdoptProject(std::unique_ptr<TQuorComponent>(Root));
  App->StartUp(false);
  App->Models->AddModel(Model);
  Music->Start();
  App->SetCurrentMusic(Music);
  App->Clock->UseFixedStep(0.1f);
  App->Frame();

  EXPECT_EQ(QueuedBeforeTheLists, 1) << "the music's note was queued before the lists ran";
  EXPECT_EQ(Synthesizer().PendingNoteCount(), 0);
  const TVoice* const Newest = Synthesizer().GetChannel(0).Voices;
  ASSERT_NE(Newest, nullptr);
  ASSERT_NE(Newest->Next, nullptr);
  EXPECT_EQ(Newest->NoteNr, 50);
  EXPECT_EQ(Newest->BaseNoteNr, 7);
  EXPECT_EQ(Newest->Next->NoteNr, 60);
  EXPECT_EQ(Newest->Next->BaseNoteNr, 12);

  // Plays the notes out, leaving the program's synthesizer silent for the tests after this one.
  App->SetCurrentMusic(nullptr);
  std::vector<TMixFrame> Buffer(MostFramesPerMix);
  for (int Call = 0; Call < 10; ++Call) Synthesizer().RenderAudio(Buffer.data(), MostFramesPerMix);
  EXPECT_EQ(Synthesizer().GetChannel(0).Voices, nullptr);
}

} // namespace
} // namespace quor
