/*
 * Presses the buttons of the shared settings screen through a small subclass and checks the stored
 * switches, the pictures, the music flag, the share sheet and the packets sent. The fixture builds
 * the screen by hand, lets one frame pass and clears the link, so each test sees only the traffic
 * of its own presses. The last test leaves the screen aside and checks the helper that sends a
 * request through the shared builders, with and without them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GS.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventManager.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/platform/ShareSheet.h"
#include "engine/ui/Image.h"
#include "shell/kit/SendRequest.h"
#include "shell/kit/SettingsController.h"
#include "shell/share/ShareController.h"
#include "shell/sound/SoundManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShellHarness.h"

namespace {

// Stands for a game's own settings screen: it supplies the share text and records the names the
// base class hands on, so a button missing from others was handled by the base.
class GameSettings : public SettingsController {
 public:
  std::vector<std::string> others;

 protected:
  const char* ShareText() const override { return "Play with me"; }
  void OnOtherButton(const std::string& btnName) override { others.push_back(btnName); }
};

class SettingsControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ShareSheet::ResetForTests();
    auto* screen = app.engine.scenes().sceneRoot()->AddChild("SettingScreen");
    settings = screen->AddComponent<GameSettings>();
    // The two pictures are attached by hand because no scene builder runs here. A press swaps
    // their sprites, which the switch test reads back.
    settings->sound = screen->AddChild("Sound")->AddComponent<eng::Image>("Dashboard/sound_on");
    settings->vibrate = screen->AddChild("Vibration")->AddComponent<eng::Image>("Dashboard/vibrate_on");
    screen->AddComponent<ShareController>();
    app.Frame();
    app.link.ClearSent();
  }
  // The total since the harness started, so callers compare it before and after a press.
  int clicks() {
    const auto& played = app.engine.audio().played();
    return static_cast<int>(std::count(played.begin(), played.end(), SoundManager::Inst->ButtonClick));
  }

  ShellHarness app;
  GameSettings* settings = nullptr;
};

// Both keys are set to 0 first, and a second settings screen is then added. Finding 1 in each
// shows that waking writes the values and does not read them.
TEST_F(SettingsControllerTest, WakingTurnsBothSwitchesOnWhateverWasStored) {
  eng::Settings::SetInt(SettingsKeys::SOUND, 0);
  eng::Settings::SetInt(SettingsKeys::VIBRATE, 0);
  app.engine.scenes().sceneRoot()->AddChild("Again")->AddComponent<GameSettings>();
  app.Frame();
  EXPECT_EQ(eng::Settings::GetInt(SettingsKeys::SOUND), 1);
  EXPECT_EQ(eng::Settings::GetInt(SettingsKeys::VIBRATE), 1);
}

// A switch stored as anything but 0 is on, so a press turns it off; only 0 turns on. The store,
// the picture, the music flag and the server all get the new value.
TEST_F(SettingsControllerTest, EachSwitchFlipsFromWhatIsStoredAndTellsTheServer) {
  // The rows with 2 and -1 separate "not 0" from "equal to 1": a stored 2 counts as on, so the
  // press stores 0, shows the off picture and sends 0.
  const struct {
    const char* button;
    const char* key;
    int stored;
    int now;
    const char* sprite;
    const char* request;
  } cases[] = {
      {"Sound", SettingsKeys::SOUND, 1, 0, "Dashboard/sound_off", R"({"en":"SETTING","data":{"su":0}})"},
      {"Sound", SettingsKeys::SOUND, 0, 1, "Dashboard/sound_on", R"({"en":"SETTING","data":{"su":1}})"},
      {"Sound", SettingsKeys::SOUND, 2, 0, "Dashboard/sound_off", R"({"en":"SETTING","data":{"su":0}})"},
      {"Sound", SettingsKeys::SOUND, -1, 0, "Dashboard/sound_off", R"({"en":"SETTING","data":{"su":0}})"},
      {"Vibration", SettingsKeys::VIBRATE, 1, 0, "Dashboard/vibrate_off",
       R"({"en":"SETTING","data":{"vibrate":0}})"},
      {"Vibration", SettingsKeys::VIBRATE, 0, 1, "Dashboard/vibrate_on", R"({"en":"SETTING","data":{"vibrate":1}})"},
      {"Vibration", SettingsKeys::VIBRATE, 2, 0, "Dashboard/vibrate_off",
       R"({"en":"SETTING","data":{"vibrate":0}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " stored " + std::to_string(c.stored));
    eng::Settings::SetInt(c.key, c.stored);
    // Set to the opposite of what the press should leave, so the check below passes only if the
    // press changes the flag.
    SoundManager::Inst->OnMusic = c.now == 0;
    settings->OnClickBtn(c.button);
    EXPECT_EQ(eng::Settings::GetInt(c.key), c.now);
    const auto& image = std::string(c.button) == "Sound" ? settings->sound : settings->vibrate;
    EXPECT_EQ(image.get()->sprite, c.sprite);
    if (std::string(c.button) == "Sound") {
      EXPECT_EQ(SoundManager::Inst->OnMusic, c.now == 1);
    }
    // The whole list is compared, so a second packet or a different spelling of the JSON fails
    // too.
    EXPECT_EQ(app.Requests(), std::vector<std::string>{c.request});
    app.link.ClearSent();
  }
}

// The shared text is the subclass's text, a space and the store link. Tutorial is taken by the
// base class and Back is not, so Back alone reaches others; none of the three sends a request.
TEST_F(SettingsControllerTest, ShareTutorialAndTheScreensOwnButtons) {
  app.gs->playStoreLink = "https://store.example/app";
  settings->OnClickBtn("Share");
  ASSERT_EQ(eng::ShareSheet::shared().size(), 1u);
  EXPECT_EQ(eng::ShareSheet::shared()[0].intent.extraText, "Play with me https://store.example/app");
  EXPECT_EQ(eng::ShareSheet::shared()[0].title, SettingsController::kShareTitle);
  settings->OnClickBtn("Tutorial");
  settings->OnClickBtn("Back");
  EXPECT_EQ(settings->others, std::vector<std::string>{"Back"});
  EXPECT_TRUE(app.Requests().empty());
}

// Pressing Sound turns the setting off, and its click is still counted, so the click is played
// before the switch flips. The setting goes back to 1 before each press because of this.
TEST_F(SettingsControllerTest, EveryPressClicksWhenTheSoundIsOn) {
  for (const char* button : {"Sound", "Sound", "Vibration", "Share", "Tutorial", "Back"}) {
    eng::Settings::SetInt(SettingsKeys::SOUND, 1);
    const int before = clicks();
    settings->OnClickBtn(button);
    EXPECT_EQ(clicks(), before + 1) << button;
  }
}

// Without the request builders there is nothing to send on: one line says who dropped what,
// and nothing goes out.
TEST(SendRequest, WithoutALinkLogsOneLineAndSendsNothing) {
  // The harness comes first, since the pointer saved below has to be the live one.
  ShellHarness app;
  LogCapture log;
  bool built = false;
  auto* requests = SocketEventManager::Inst;
  SocketEventManager::Inst = nullptr;
  // The callback takes a reference, so it must not run while the instance is null; built records
  // whether it did.
  const bool sent = SendRequest("Some screen", [&built](SocketEventManager& m) {
    built = true;
    return m.SEND_MP_DATA();
  });
  // Put back before the checks, so the second send goes through the same builders and shows that
  // the first failed only for want of them.
  SocketEventManager::Inst = requests;
  EXPECT_FALSE(sent);
  EXPECT_FALSE(built);
  EXPECT_EQ(log.Count("Some screen: no link to send on"), 1);
  EXPECT_TRUE(app.Requests().empty());
  EXPECT_TRUE(SendRequest("Some screen", [](SocketEventManager& m) { return m.SEND_MP_DATA(); }));
  EXPECT_EQ(app.Requests().size(), 1u);
}

}  // namespace
