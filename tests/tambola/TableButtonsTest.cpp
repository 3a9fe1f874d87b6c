/*
 * Taps the buttons of a seated Tambola table by scene path and checks what each tap leaves behind:
 * sprites, hidden panels, the stored sound setting, sent requests and the loaded scene. Each test
 * gets its own fixture, seated with one ticket and with the requests sent during seating cleared.
 * Closing the popup and leaving the table take time, so the clock is advanced in small steps and
 * the state is checked before and after the change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SceneNames.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/loading/LoadingOverlay.h"
#include "tests/tambola/TambolaFixture.h"

namespace {

using Json = TambolaFixture::Json;
using Strings = std::vector<std::string>;

class TableButtonsTest : public ::testing::Test {
 protected:
  void SetUp() override { t.SeatAt("normal", Json::array({TambolaFixture::Ticket(1)})); }
  TambolaMatchController& table() { return t.table(); }
  bool Tap(const std::string& path) { return t.app.Tap("TambolaPlay/" + path); }
  std::string sprite(const eng::Ref<eng::Image>& image) { return image.get()->sprite; }
  // Counts over everything played since the fixture was built, so a later check includes earlier
  // clips. The rfind call at position 0 is a prefix test, and each match adds 1.
  int spoken() {
    int n = 0;
    for (const auto& clip : t.app.engine.audio().played()) n += clip.rfind("Tambola/Numbers/", 0) == 0;
    return n;
  }

  TambolaFixture t;
};

TEST_F(TableButtonsTest, TheTabsSwitchBetweenThePlayersAndTheBoard) {
  EXPECT_EQ(sprite(table().userProfile), "Tambola/user_selected");
  ASSERT_TRUE(Tap("LeftSlider/Number"));
  EXPECT_FALSE(table().numberScreen.get()->rect().hidden());
  EXPECT_TRUE(table().profileScreen.get()->rect().hidden());
  EXPECT_EQ(sprite(table().numberGenerate), "Tambola/numbers_selected");
  EXPECT_EQ(sprite(table().userProfile), "Tambola/user_unselected");
  EXPECT_FALSE(table().numberGenerate.get()->gameObject().GetComponent<eng::Button>()->interactable);
  ASSERT_TRUE(Tap("LeftSlider/User"));
  EXPECT_TRUE(table().numberScreen.get()->rect().hidden());
  EXPECT_FALSE(table().profileScreen.get()->rect().hidden());
}

TEST_F(TableButtonsTest, TheSoundSwitchStoresTheSettingAndTheSpokenNumbersFollowIt) {
  // The setting is static rather than part of the fixture, so it is put in a known state before
  // the first tap toggles it.
  eng::Settings::SetInt("SOUND", 1);
  ASSERT_TRUE(Tap("Header/SOUND"));
  EXPECT_EQ(eng::Settings::GetInt("SOUND"), 0);
  EXPECT_EQ(sprite(table().sound), "Tambola/mute");
  t.Call(5);
  EXPECT_EQ(spoken(), 0);
  ASSERT_TRUE(Tap("Header/SOUND"));
  EXPECT_EQ(eng::Settings::GetInt("SOUND"), 1);
  EXPECT_EQ(sprite(table().sound), "Tambola/sound_on");
  t.Call(6);
  EXPECT_EQ(spoken(), 1);
}

TEST_F(TableButtonsTest, StayingClosesTheExitPopupAndLeavingTellsTheServerAndReturnsToTheLobby) {
  ASSERT_TRUE(Tap("LeftSlider/BackToLobby"));
  t.app.Advance(0.6);
  EXPECT_FALSE(table().exitPopUp.get()->rect().hidden());
  EXPECT_EQ(sprite(table().backBtn), "Tambola/back_selected");
  ASSERT_TRUE(t.app.Tap("ExitToLobby/BG/exitNo"));
  // Brackets the closing time: the popup still shows 0.2 s after the tap and is gone by 0.35 s.
  t.app.Advance(0.2);
  EXPECT_FALSE(table().exitPopUp.get()->rect().hidden());
  t.app.Advance(0.15);
  EXPECT_TRUE(table().exitPopUp.get()->rect().hidden());

  ASSERT_TRUE(Tap("LeftSlider/BackToLobby"));
  t.app.Advance(0.6);
  ASSERT_TRUE(t.app.Tap("ExitToLobby/BG/exitYes"));
  EXPECT_EQ(t.Sent("LTT"), (Strings{R"({"uid":"u-1"})"}));
  EXPECT_TRUE(LoadingOverlay::Inst->showing());
  // The scene changes between 0.2 s and 0.4 s after the tap, while the request and the overlay are
  // there at once.
  t.app.Advance(0.2);
  EXPECT_EQ(t.app.Scene(), SceneNames::TambolaPlay);
  t.app.Advance(0.2);
  EXPECT_EQ(t.app.Scene(), SceneNames::TambolaDashBoard);
}

}  // namespace
