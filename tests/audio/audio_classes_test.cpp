// The audio classes keep their ids and property layout; the mixer's properties are the synthesizer's settings.
#include "audio/audio_mixer.h"
#include "audio/play_sound.h"
#include "audio/sound.h"
#include "audio/synthesizer.h"
#include "core/component_manager.h"
#include "tests/support/class_layout.h"
#include "tests/support/fatal_error_capture.h"
#include "tools/format/xml_project_reader.h"
#include "tools/format/xml_project_writer.h"

namespace quor {
namespace {

// Each row gives a class id, its name, and the property names and types in matching order, with
// "ObjectId" at index 0, so a class's own properties start at index 1. Inserting, reordering or
// retyping a property fails here.
TEST(AudioClasses, KeepTheirIdsPropertyOrderAndTypes) {
  const test::TClassLayout Layouts[] = {
      {57, "TPlaySound", {"ObjectId", "Sound", "NoteNr", "Channel"}, {PropInteger, PropComponentRef, PropFloat, PropInteger}},
      {59, "TMusic", {"ObjectId", "Instruments", "Patterns", "Tracks", "Tempo"},
       {PropInteger, PropComponentList, PropComponentList, PropComponentList, PropFloat}},
      {60, "TTrack", {"ObjectId", "Entries"}, {PropInteger, PropComponentList}},
      {61, "TPattern", {"ObjectId", "Notes", "Length"}, {PropInteger, PropComponentList, PropByte}},
      {62, "TNote", {"ObjectId", "NoteNr", "SoundIndex", "Length"}, {PropInteger, PropByte, PropByte, PropFloat}},
      {63, "TTrackEntry", {"ObjectId", "Pattern", "RepeatCount"}, {PropInteger, PropComponentRef, PropInteger}},
      {64, "TMusicControl", {"ObjectId", "Kind", "Music"}, {PropInteger, PropByte, PropComponentRef}},
  };
  for (const test::TClassLayout& Layout : Layouts) test::ExpectClassLayout(Layout);

  // The longer lists are pinned by their count and by names at group edges. Four modulators fill
  // 14 to 29, two envelopes 30 to 35 and two LFOs 36 to 43, so an extra property shifts the later
  // names off their indices. The count is asserted first, so the lookups below stay in range.
  const TQuorPropertyList& Sound = ComponentManager().GetInfoById(56)->GetProperties();
  ASSERT_EQ(Sound.GetCount(), 44);
  const std::pair<int, const char*> SoundNames[] = {{1, "Length"}, {13, "Pan"}, {14, "Mod1Active"}, {29, "Mod4Amount"},
                                                    {30, "Env1Active"}, {35, "Env2ReleaseTime"}, {36, "Lfo1Active"}, {43, "Lfo2Speed"}};
  for (const auto& [Index, Name] : SoundNames) EXPECT_STREQ(Sound.Get(Index)->Name, Name);

  const TQuorPropertyList& Mixer = ComponentManager().GetInfoById(58)->GetProperties();
  ASSERT_EQ(Mixer.GetCount(), 73);
  // Sixteen channels of four properties fill 1 to 64: channel N starts at 1 + 4 * N, which puts
  // Channel1Volume, second in its group, at 1 + 4 + 1 = 6.
  const std::pair<int, const char*> MixerNames[] = {{1, "Channel0Active"}, {6, "Channel1Volume"}, {64, "Channel15DelayLength"},
                                                    {65, "GlobalLfo1Active"}, {72, "GlobalLfo2Speed"}};
  for (const auto& [Index, Name] : MixerNames) EXPECT_STREQ(Mixer.Get(Index)->Name, Name);
}

TEST(AudioClasses, ASoundStartsFromItsDefaultsWithEveryRunningFieldZero) {
  const std::unique_ptr<TSound> Sound(CreateComponent<TSound>());
  EXPECT_FLOAT_EQ(Sound->Template.Volume, 0.25f);
  EXPECT_FLOAT_EQ(Sound->Template.Pan, 0.5f);
  // Only the two non-zero defaults are set on a fresh voice, so the whole-voice comparison also
  // covers the fields not named here.
  TVoice Expected;
  Expected.Volume = 0.25f;
  Expected.Pan = 0.5f;
  EXPECT_TRUE(Sound->Template == Expected);
  const TQuorProperty& Attack = *Sound->GetProperties().FindByName("Env2AttackTime");
  // The property resolves to the template's own field, not to a copy. Names count envelopes from 1
  // and the array from 0, so "Env2" is Envelopes[1].
  EXPECT_EQ(Sound->GetPropertyAddress(Attack, 0), &Sound->Template.Envelopes[1].AttackTime);
}

class MixerTest : public test::ThrowingFatalErrors {
protected:
  // The settings belong to the one shared synthesizer and outlive the mixers, so they are put back
  // for the tests that follow.
  void TearDown() override {
    Synthesizer().Settings = StartMixerSettings();
    ThrowingFatalErrors::TearDown();
  }
};

TEST_F(MixerTest, EveryMixerIsBoundToTheSameSettingsAndAbsentValuesKeepThem) {
  const auto Project = tools::ReadTextProject(tools::TSourceFile("mix.xml", R"(<Project>
    <AudioMixer Channel2Active="1" Channel2Volume="0.6" GlobalLfo2Speed="0.5"/>
    <AudioMixer Channel2Volume="0.2" Channel15UseDelay="1"/>
  </Project>)"));
  const TChannelSettings& Two = Synthesizer().Settings.Channels[2];
  EXPECT_EQ(Two.Active, 1) << "the first mixer's value stays where the second is silent";
  EXPECT_FLOAT_EQ(Two.Volume, 0.2f) << "the one read last wins";
  EXPECT_EQ(Synthesizer().Settings.Channels[15].UseDelay, 1);
  // LFO names count from 1 but channel names from 0: GlobalLfo2 is GlobalLfos[1], while Channel2
  // is Channels[2].
  EXPECT_FLOAT_EQ(Synthesizer().Settings.GlobalLfos[1].Speed, 0.5f);
  EXPECT_FLOAT_EQ(Synthesizer().Settings.Channels[0].Volume, 0.5f) << "start values where no mixer says otherwise";
  EXPECT_FLOAT_EQ(Synthesizer().Settings.Channels[1].DelayLength, 0.1f);
  // Writers leave out what holds its start value, not what a new mixer reads now.
  const std::string Text = tools::WriteTextProject(*Project.Root);
  // Both mixers now read 0.2 from the shared settings, and so would a new one; compared with that,
  // the value would look like a default and be dropped.
  EXPECT_THAT(Text, ::testing::HasSubstr("Channel2Volume=\"0.2\""));
  EXPECT_THAT(Text, ::testing::HasSubstr("Channel15UseDelay="));
  EXPECT_THAT(Text, ::testing::Not(::testing::HasSubstr("Channel0Volume")));
}

TEST_F(MixerTest, APlaySoundQueuesItsNoteAndWithoutASoundDoesNothing) {
  // The note queue is shared too, so it is emptied first to make the counts below exact.
  Synthesizer().DiscardPendingNotes();
  const std::unique_ptr<TPlaySound> Play(CreateComponent<TPlaySound>());
  Play->Execute();
  EXPECT_EQ(Synthesizer().PendingNoteCount(), 0);
  const std::unique_ptr<TSound> Sound(CreateComponent<TSound>());
  // A non-zero length shows that the queued note's 0 is not copied from the sound.
  Sound->Template.Length = 0.5f;
  Play->Sound = Sound.get();
  Play->NoteNr = 57;
  Play->Channel = 3;
  Play->Execute();
  ASSERT_EQ(Synthesizer().PendingNoteCount(), 1);
  const TNoteEmitEntry& Note = Synthesizer().PendingNote(0);
  EXPECT_EQ(Note.NoteNr, 57);
  EXPECT_EQ(Note.Channel, 3);
  EXPECT_EQ(Note.Length, 0) << "the sound's own length applies";
  EXPECT_EQ(Note.Sound, &Sound->Template);
  // The queued note points into Sound's template, so it must leave the queue before Sound is
  // destroyed at the end of the test.
  Synthesizer().DiscardPendingNotes();
}

} // namespace
} // namespace quor
