/*
 * Drives the game selection scene through taps and fake time, then checks the requests on the
 * link, the overlay, the saved game choice and the active scene. A test calls open() to set the
 * three game statuses, load the scene and empty the list of sent requests, and after that it taps
 * a button or calls the controller directly. A choice changes the scene only after
 * GameSelectionController::kSceneDelay, so time has to be advanced past that before the outcome
 * can be judged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventReceiver.h"
#include "core/SocketHandler.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/dashboard/GameSelectionController.h"
#include "shell/dashboard/GameSelectionScene.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/login/LoginProccess.h"
#include "shell/sound/SoundManager.h"
#include "tests/support/ShellHarness.h"

namespace {

using Requests = std::vector<std::string>;

class GameSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.engine.scenes().Register(SceneNames::GameSelection, BuildGameSelection);
    // This id comes back as "uid" in the request bodies the tests compare, so changing it means
    // changing those strings too.
    app.gs->userinfo.ID = "u-17";
  }
  // The statuses go in before the load because the controller reads them at the scene's first
  // frame. Clearing the sent list comes last, so a test sees only the requests its own actions
  // cause.
  void open(bool ludo, bool tambola, bool teenpatti) {
    app.gs->LudoStatus = ludo;
    app.gs->TambolaStatus = tambola;
    app.gs->TeenpattiStatus = teenpatti;
    app.Load(SceneNames::GameSelection);
    app.link.ClearSent();
  }
  // Gives null for a name the scene doesn't hold and for an object without a Button. Callers
  // dereference the result at once, so pass only names of buttons the scene builds.
  eng::Button* button(const char* name) {
    auto* object = app.engine.scenes().Find(name);
    return object ? object->GetComponent<eng::Button>() : nullptr;
  }
  bool overlayShowing() const { return LoadingOverlay::Inst && LoadingOverlay::Inst->showing(); }

  ShellHarness app;
};

TEST_F(GameSelectionTest, GameButtonsAreUsableExactlyAsTheSignInAnswerOpenedThem) {
  // Each row is in the order of open()'s parameters: ludo, tambola, teenpatti. The last row opens
  // all three, which the check after the loop relies on: the buttons are usable before the
  // statuses are turned off.
  const bool cases[][3] = {{true, false, false}, {false, true, true}, {false, false, false}, {true, true, true}};
  for (const auto& c : cases) {
    open(c[0], c[1], c[2]);
    ASSERT_NE(GameSelectionController::Inst, nullptr);
    EXPECT_EQ(button("Ludo")->interactable, c[0]);
    EXPECT_EQ(button("tambola")->interactable, c[1]);
    EXPECT_EQ(button("teenpatti")->interactable, c[2]);
    EXPECT_TRUE(button("CoinStore")->interactable);
    EXPECT_TRUE(button("LogOut")->interactable);
  }
  // Read once, at the first frame: a later change of the statuses leaves the buttons alone.
  app.gs->LudoStatus = false;
  app.gs->TambolaStatus = false;
  app.Advance(0.2);
  EXPECT_TRUE(button("Ludo")->interactable);
  EXPECT_TRUE(button("tambola")->interactable);
}

TEST_F(GameSelectionTest, ChoosingAGameLeavesTheReportedTableThenLoadsTheLobby) {
  struct Case {
    const char* button;
    // Stands for a table reported at sign-in. When true, the choice must first send a leave
    // request: "LT" for Ludo, "LTT" for the other two games. When false, nothing is sent.
    bool isLTSend;
    Requests sent;
    const char* lobby;
    GS::GameSelection game;
  };
  const Case cases[] = {
      {"Ludo", true, {R"({"en":"LT","data":{"uid":"u-17"}})"}, SceneNames::LudoDashBoard, GS::GameSelection::Ludo},
      {"tambola", true, {R"({"en":"LTT","data":{"uid":"u-17"}})"}, SceneNames::TambolaDashBoard,
       GS::GameSelection::Tambola},
      {"teenpatti", true, {R"({"en":"LTT","data":{"uid":"u-17"}})"}, SceneNames::TeenpattiDashBoard,
       GS::GameSelection::TeenPatti},
      {"Ludo", false, {}, SceneNames::LudoDashBoard, GS::GameSelection::Ludo},
      {"tambola", false, {}, SceneNames::TambolaDashBoard, GS::GameSelection::Tambola},
      {"teenpatti", false, {}, SceneNames::TeenpattiDashBoard, GS::GameSelection::TeenPatti},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.isLTSend ? " with a table to leave" : ""));
    open(true, true, true);
    // A shown overlay takes the taps meant for the screen, and it would also satisfy the overlay
    // check below without the choice having opened it.
    LoadingOverlay::Inst->CloseLoadingScreen();
    app.receiver->isLTSend = c.isLTSend;
    app.gs->isCanRejoin = true;
    // Starts from a different game than the one to be chosen, so the later check can't pass on a
    // leftover value: the Ludo row starts at TeenPatti, the others at Ludo.
    app.gs->gameSelection = c.game == GS::GameSelection::Ludo ? GS::GameSelection::TeenPatti : GS::GameSelection::Ludo;

    ASSERT_TRUE(app.Tap(c.button));
    app.Frame();
    EXPECT_EQ(app.Requests(), c.sent);
    EXPECT_TRUE(overlayShowing());
    EXPECT_EQ(LoadingOverlay::Inst->text.get()->text, "Please wait..");
    EXPECT_EQ(app.gs->gameSelection, c.game);
    EXPECT_FALSE(app.gs->isCanRejoin);
    EXPECT_TRUE(app.receiver->isLTSend == c.isLTSend);  // left as the sign-in answer set it

    // One frame has already run since the tap, so this stops two frames short of the delay and the
    // scene must still be the old one. The next three frames end one frame past it, where the
    // lobby must be active.
    app.Advance(GameSelectionController::kSceneDelay - 3 * ShellHarness::kFrame);
    EXPECT_EQ(app.Scene(), SceneNames::GameSelection);
    app.Advance(3 * ShellHarness::kFrame);
    EXPECT_EQ(app.Scene(), c.lobby);
    EXPECT_EQ(app.Requests(), c.sent);  // nothing more
  }
}

TEST_F(GameSelectionTest, AGameThisBuildLacksShowsANoticeInsteadOfAStuckOverlay) {
  app.engine.scenes().Unregister(SceneNames::TambolaDashBoard);
  open(true, true, true);
  auto* notice = app.engine.scenes().Find("GameUnavailable");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->rect().hidden());

  ASSERT_TRUE(app.Tap("tambola"));
  app.Advance(GameSelectionController::kSceneDelay + 0.6);  // the wait, then the popup's opening
  EXPECT_EQ(app.Scene(), SceneNames::GameSelection);
  EXPECT_FALSE(overlayShowing());
  // Full scale means the popup has finished opening; 0.6 seconds beyond the scene delay leaves
  // room for that animation.
  EXPECT_EQ(notice->rect().scale.x, 1);

  ASSERT_TRUE(app.Tap(GameSelectionController::kCloseUnavailable));
  app.Advance(0.2);
  EXPECT_TRUE(notice->rect().hidden());
  EXPECT_TRUE(app.Tap("Ludo"));  // the dashboard still answers
}

TEST_F(GameSelectionTest, EveryChoiceWhileATableIsReportedSendsTheLeaveAgain) {
  open(true, true, true);
  app.receiver->isLTSend = true;
  // Calls the handler directly because the overlay opened by the first choice would swallow a
  // second tap. Neither call clears isLTSend, so both send a leave, in the order chosen.
  GameSelectionController::Inst->onSelectGameButtons("Ludo");
  GameSelectionController::Inst->onSelectGameButtons("teenpatti");
  app.Frame();
  EXPECT_EQ(app.Requests(), (Requests{R"({"en":"LT","data":{"uid":"u-17"}})", R"({"en":"LTT","data":{"uid":"u-17"}})"}));
}

TEST_F(GameSelectionTest, AClosedGameCannotBeChosen) {
  open(true, false, false);
  // With a table reported, a choice that got through would send a leave request, so the empty
  // request list below is a real check.
  app.receiver->isLTSend = true;
  for (const char* closed : {"tambola", "teenpatti"}) EXPECT_FALSE(app.Tap(closed));
  app.Advance(1.0);
  EXPECT_TRUE(app.Requests().empty());
  EXPECT_EQ(app.Scene(), SceneNames::GameSelection);
  EXPECT_FALSE(overlayShowing());
}

TEST_F(GameSelectionTest, CoinStoreAsksForThePlansAndChangesNothingOnScreen) {
  open(true, true, true);
  ASSERT_TRUE(app.Tap("CoinStore"));
  app.Advance(1.0);
  EXPECT_EQ(app.Requests(), Requests{R"({"en":"PD","data":{"uid":"u-17"}})"});
  EXPECT_EQ(app.Scene(), SceneNames::GameSelection);
  EXPECT_FALSE(overlayShowing());
}

TEST_F(GameSelectionTest, EveryPressClicksAndAnUnknownNameDoesNothingMore) {
  // Sound is switched on before the scene loads, since the test counts clicks among the sounds
  // played.
  eng::Settings::SetInt(SettingsKeys::SOUND, 1);
  open(true, true, true);
  const std::string click = SoundManager::Inst->ButtonClick;
  auto clicks = [&] {
    const auto& played = app.engine.audio().played();
    return std::count(played.begin(), played.end(), click);
  };
  auto before = clicks();
  // Names are matched exactly, case included: "Ludo" is a choice and "ludo" is not. The six names
  // give six clicks and no other effect, and the tap on CoinStore below brings the count to seven.
  for (const char* name : {"", "ludo", "Tambola", "TeenPatti", "coinstore", "Logout"})
    GameSelectionController::Inst->onSelectGameButtons(name);
  app.Advance(1.0);
  EXPECT_EQ(clicks() - before, 6);
  EXPECT_TRUE(app.Requests().empty());
  EXPECT_EQ(app.Scene(), SceneNames::GameSelection);
  EXPECT_FALSE(overlayShowing());
  ASSERT_TRUE(app.Tap("CoinStore"));
  EXPECT_EQ(clicks() - before, 7);
}

TEST_F(GameSelectionTest, LogOutShowsTheOverlayAndSignsOutWithoutLoadingAScene) {
  eng::Settings::SetString(SettingsKeys::ULT, "guest");
  eng::Settings::SetString(SettingsKeys::UID, "u-17");
  // The sign-out is carried out by a live LoginProccess, which picks up the stored identity when
  // it wakes, so the settings above are written first.
  app.app->AddChild("LoginProccess")->AddComponent<LoginProccess>();
  open(true, true, true);
  ASSERT_TRUE(app.handler->IsConnected());
  ASSERT_TRUE(app.Tap("LogOut"));
  EXPECT_TRUE(overlayShowing());
  EXPECT_EQ(LoadingOverlay::Inst->text.get()->text, "Please wait..");
  EXPECT_EQ(eng::Settings::GetString(SettingsKeys::UID), "");
  EXPECT_EQ(eng::Settings::GetString(SettingsKeys::SIGNOUT), "true");
  // The close travels on the link's own thread.
  for (int i = 0; i < 200 && app.link.connected(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    app.Frame();
  }
  EXPECT_FALSE(app.link.connected());
  // Outlasts the delay a game choice would use, so a scene load started by the button would have
  // happened by now.
  app.Advance(GameSelectionController::kSceneDelay + 0.1);
  EXPECT_EQ(app.Scene(), SceneNames::GameSelection);
}

TEST_F(GameSelectionTest, TheOverlayOfTheSignInAnswerLeavesWhenTheDashboardStarts) {
  LoadingOverlay::Inst->OpenLoadingScreen("Please wait..");
  open(true, true, true);
  EXPECT_FALSE(overlayShowing());
  EXPECT_TRUE(app.Tap("Ludo"));
}

TEST_F(GameSelectionTest, DashboardTurnsThePhoneUpright) {
  // Begins in the other orientation, so Portrait can only come from loading the dashboard.
  eng::Screen::SetOrientation(eng::Orientation::Landscape);
  open(true, true, true);
  EXPECT_EQ(eng::Screen::orientation(), eng::Orientation::Portrait);
}

}  // namespace
