/*
 * Checks which sounds the shell plays and when, using an engine that records clips and does not
 * need a listener. Sound effects share one source, jingles have their own and the background music
 * a third. The stored sound setting, the name of the loaded scene and the winner flags of the two
 * game tables decide what is played, muted or switched off. Tests change one of these, step the
 * engine so that the components see the change, and read the counts or the state of the source.
 * Settings and flag slots are static, so the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/SettingsKeys.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/Engine.h"
#include "engine/platform/Settings.h"
#include "ludo/protocol/LudoHandlers.h"
#include "ludo/protocol/LudoProtocol.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/SoundObjects.h"
#include "shell/sound/WinningSound.h"
#include "tambola/protocol/TambolaHandlers.h"
#include "tambola/protocol/TambolaProtocol.h"

namespace {

// The slot the jingle player asks whether the Ludo result is in. It returns a reference, so a test
// can bind or unbind the real slot.
auto& LudoWinner() { return LudoHandlers::screens.GameManager.isWinner; }
auto& TambolaWinner() { return TambolaHandlers::screens.TambolaMatchController.isWinner; }

class SoundTest : public ::testing::Test {
 protected:
  // The order matters: the settings are emptied before the sound objects are added, because the
  // music decides from the setting as it is created, and the instance pointers are read only after
  // the first step.
  SoundTest() {
    eng::Settings::DeleteAll();
    // The tables whose results the jingle player waits for.
    LudoProtocol::Install();
    TambolaProtocol::Install();
    // The scenes are registered with empty builders, because the sound code goes by the scene's
    // name and needs nothing inside it.
    for (const char* scene : {"Splace", "Login", "GameSelection", "LudoDashBoard", "LudoPlay", "TambolaDashBoard",
                              "TambolaPlay", "TeenpattiDashBoard", "TeenPattiPlay"})
      engine.scenes().Register(scene, [](eng::GameObject&) {});
    app = engine.scenes().persistentRoot()->AddChild("App");
    AddSoundObjects(*app);
    music = app->Find("BackgroundMusic")->GetComponent<eng::AudioSource>();
    engine.Step(0.02);
    sounds = SoundManager::Inst;
    jingles = WinningSound::Inst;
  }
  // The bound lambdas refer to local variables of a test that has ended by now, so they must not
  // stay in the static slots.
  ~SoundTest() override {
    LudoWinner().Unbind();
    TambolaWinner().Unbind();
    eng::Settings::DeleteAll();
  }
  // Two steps let the scene change and the components run under the new name before the test goes
  // on.
  void load(const std::string& scene) {
    engine.scenes().LoadScene(scene);
    engine.Step(0.02);
    engine.Step(0.02);
  }
  eng::AudioSource* jingleSource() const { return jingles->ThisAudio.get(); }
  static void setSound(int value) { eng::Settings::SetInt(SettingsKeys::SOUND, value); }
  // Counts the starts of a clip, including those on a muted source.
  int timesPlayed(const std::string& clip) {
    const auto& played = engine.audio().played();
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
  }
  // Counts a clip only once it has sounded unmuted. A jingle held back at a table therefore has
  // one play and no hearing.
  int timesHeard(const std::string& clip) {
    const auto& heard = engine.audio().heard();
    return static_cast<int>(std::count(heard.begin(), heard.end(), clip));
  }

  eng::Engine engine;
  eng::GameObject* app;
  eng::AudioSource* music;
  SoundManager* sounds = nullptr;
  WinningSound* jingles = nullptr;
};

// Only a stored 1 lets effects and jingles through; a missing key, 0, 2 and -1 all silence them.
// PlaySoundTeenPatti skips the setting, so its clip is counted in all five cases.
TEST_F(SoundTest, EffectsFollowTheSoundSettingExceptTeenPattiClicks) {
  ASSERT_NE(sounds, nullptr);
  ASSERT_NE(jingles, nullptr);
  struct Case {
    bool write;
    int value;
    bool effectsPlay;
  };
  const Case cases[] = {{false, 0, false}, {true, 0, false}, {true, 1, true}, {true, 2, false}, {true, -1, false}};
  for (const auto& c : cases) {
    // Removes the key, so the first case tests a setting that was never written and not one that
    // holds 0.
    eng::Settings::DeleteAll();
    if (c.write) setSound(c.value);
    std::string tag = std::to_string(c.write) + "/" + std::to_string(c.value);
    // The played list is never emptied between cases, so each check compares with the counts taken
    // here.
    int clicks = timesPlayed(sounds->ButtonClick), deals = timesPlayed(sounds->DealngCards);
    int wins = timesPlayed(jingles->WinLudo), teen = timesPlayed(sounds->TokenSafe);
    sounds->PlaySound(sounds->ButtonClick);
    sounds->PlaySound(sounds->DealngCards);
    jingles->PlaySound(jingles->WinLudo);
    sounds->PlaySoundTeenPatti(sounds->TokenSafe);
    int expected = c.effectsPlay ? 1 : 0;
    EXPECT_EQ(timesPlayed(sounds->ButtonClick) - clicks, expected) << tag;
    EXPECT_EQ(timesPlayed(sounds->DealngCards) - deals, expected) << tag;
    EXPECT_EQ(timesPlayed(jingles->WinLudo) - wins, expected) << tag;
    EXPECT_EQ(timesPlayed(sounds->TokenSafe) - teen, 1) << tag;
  }
}

TEST_F(SoundTest, SecondEffectCutsOffTheFirstOnTheOneSource) {
  setSound(1);
  // A clip without a file gives length 0, and the assertion on the two lengths then stops the test
  // if the longer one is missing.
  auto length = [](const std::string& clip) {
    auto file = eng::Audio::ResolveClip(clip);
    return file ? eng::RecordingBackend::Length(*file) : 0.0;
  };
  const double longer = length(sounds->DiceRoll), shorter = length(sounds->ButtonClick);
  // The margin must exceed the 0.1 seconds run past the click. With a click of 0.3 seconds the
  // roll must last over 0.5, so at about 0.4, when the source is checked, an uncut roll would
  // still be playing.
  ASSERT_GT(longer, shorter + 0.2);
  sounds->PlaySound(sounds->DiceRoll);
  sounds->PlaySound(sounds->ButtonClick);
  auto* source = sounds->ThisAudio.get();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->clip, sounds->ButtonClick);
  EXPECT_TRUE(source->isPlaying());
  for (double t = 0; t < shorter + 0.1; t += 0.02) engine.Step(0.02);
  // Had the roll kept playing beside the click, the source would still be busy.
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundTest, EveryClipIsAnAssetOfTheApp) {
  std::vector<std::string> clips = {sounds->DiceRoll,  sounds->TimeOut,     sounds->Timer,      sounds->MoveToken,
                                    sounds->ButtonClick, sounds->UserTurn,  sounds->TokenKill,  sounds->TokenSafe,
                                    sounds->ReachHome, sounds->DealngCards, sounds->WinSound,   sounds->EarlyFive,
                                    sounds->TopLine,   sounds->BottomLine,  sounds->MiddleLine, sounds->FourCorners,
                                    sounds->FullHouse, jingles->WinLudo,    jingles->winTambola, jingles->LoseLudo,
                                    jingles->LoseTambola, music->clip};
  // The chat clips join the list, so they are resolved by the same loop as the named ones.
  clips.insert(clips.end(), sounds->chatAudio.begin(), sounds->chatAudio.end());
  EXPECT_EQ(sounds->chatAudio.size(), static_cast<std::size_t>(SoundManager::kChatClips));
  for (const auto& clip : clips) EXPECT_TRUE(eng::Audio::ResolveClip(clip).has_value()) << clip;
}

TEST_F(SoundTest, ChatClipsByIndexAndBadIndicesLogged) {
  setSound(1);
  sounds->PlayChatClip(3);
  EXPECT_EQ(timesPlayed(sounds->chatAudio[3]), 1);
  const auto before = engine.audio().played().size();
  // The middle value equals the size of the list, the first index past its end. None of the three
  // may start a clip.
  for (int bad : {-1, static_cast<int>(sounds->chatAudio.size()), 1000}) sounds->PlayChatClip(bad);
  EXPECT_EQ(engine.audio().played().size(), before);
}

// In a lobby and at the Teen Patti table the music is on only if OnMusic is set and the sound is
// on. In the other scenes each row starts the music opposite to what that rule would give, so
// applying the rule there by mistake would show.
TEST_F(SoundTest, LobbiesSwitchTheMusicByOnMusicAndTheSetting) {
  struct Case {
    const char* scene;
    bool onMusic;
    int sound;
    bool musicBefore;
    bool musicAfter;
  };
  const Case cases[] = {
      {"LudoDashBoard", false, 1, true, false},       // the game screens asked for silence
      {"LudoDashBoard", true, 1, false, true},
      {"TambolaDashBoard", true, 0, true, false},     // sound off
      {"TeenpattiDashBoard", true, 1, false, true},
      {"TeenPattiPlay", false, 1, true, false},
      // The dashboard, the sign-in screens and the two tables leave the music as it was.
      {"GameSelection", false, 1, true, true},
      {"GameSelection", true, 1, false, false},
      {"Login", true, 0, true, true},
      {"Splace", true, 1, false, false},
      {"LudoPlay", false, 1, true, true},
      {"TambolaPlay", true, 1, false, false},
  };
  for (const auto& c : cases) {
    load(c.scene);
    // Set after the load, because the steps inside load may already have switched the music for
    // this scene.
    music->SetEnabled(c.musicBefore);
    sounds->OnMusic = c.onMusic;
    setSound(c.sound);
    engine.Step(0.02);
    EXPECT_EQ(music->enabled(), c.musicAfter) << c.scene << " onMusic " << c.onMusic << " sound " << c.sound;
  }
}

// The state is read without a step in between, so the choice is already made when AddSoundObjects
// returns. The setting therefore has to be stored before the call.
TEST_F(SoundTest, MusicStartsOnlyWhenTheSettingIsOn) {
  for (int sound : {0, 1}) {
    setSound(sound);
    auto* other = engine.scenes().persistentRoot()->AddChild("Other");
    AddSoundObjects(*other);
    EXPECT_EQ(other->Find("BackgroundMusic")->GetComponent<eng::AudioSource>()->enabled(), sound == 1);
    other->Destroy();
  }
}

// The jingle is started once and muted, not put off: it counts as played at once and as heard only
// when the flag turns true. PlaySound is not called again in between.
TEST_F(SoundTest, JingleAtATableIsHeardOnlyOnceTheResultHasArrived) {
  setSound(1);
  bool ludoWinner = false, tambolaWinner = false;
  LudoWinner().Bind([&] { return ludoWinner; });
  TambolaWinner().Bind([&] { return tambolaWinner; });
  struct Case {
    const char* scene;
    bool* flag;
    std::string clip;
  };
  // Each table is paired with its own flag, and the other flag stays false, so a table that
  // listened to the wrong one would stay muted.
  const Case cases[] = {{"LudoPlay", &ludoWinner, jingles->LoseLudo}, {"TambolaPlay", &tambolaWinner, jingles->winTambola}};
  for (const auto& c : cases) {
    load(c.scene);
    jingles->PlaySound(c.clip);
    engine.Step(0.02);
    EXPECT_TRUE(jingleSource()->mute) << c.scene;
    EXPECT_EQ(timesPlayed(c.clip), 1) << c.scene;
    EXPECT_EQ(timesHeard(c.clip), 0) << c.scene;
    *c.flag = true;
    // Two steps leave room for the mute to be lifted and then for the running clip to be recorded
    // as heard.
    engine.Step(0.02);
    engine.Step(0.02);
    EXPECT_FALSE(jingleSource()->mute) << c.scene;
    EXPECT_EQ(timesHeard(c.clip), 1) << c.scene;
    *c.flag = false;  // leaving the table clears it: muted again
    engine.Step(0.02);
    EXPECT_TRUE(jingleSource()->mute) << c.scene;
  }
}

// The Ludo flag is bound to false, which would mute the jingle at the Ludo table. Both mute values
// are tried, so a scene that forced either one would fail.
TEST_F(SoundTest, JingleMuteIsLeftAloneAwayFromTheTwoTables) {
  LudoWinner().Bind([] { return false; });
  for (const char* scene : {"LudoDashBoard", "GameSelection", "TeenPattiPlay"}) {
    load(scene);
    for (bool mute : {true, false}) {
      jingleSource()->mute = mute;
      engine.Step(0.02);
      EXPECT_EQ(jingleSource()->mute, mute) << scene;
    }
  }
}

// No one has bound the winner slot here, and that counts as a result still to come. The source is
// unmuted first, so the mute has to come from the step.
TEST_F(SoundTest, UnboundTableFlagKeepsTheJingleMuted) {
  load("LudoPlay");
  jingleSource()->mute = false;
  engine.Step(0.02);
  EXPECT_TRUE(jingleSource()->mute);
}

}  // namespace
