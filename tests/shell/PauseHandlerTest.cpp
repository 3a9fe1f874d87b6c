/*
 * Drives the pause handler by pausing and resuming the engine, and checks what happens to the
 * link, the loading overlay, the stored pause flag and the game timers. PausedApp holds the
 * harness, a clock that moves only when a test moves it, and counters behind the slots through
 * which the handler reaches the game screens. A test binds the slots it needs, loads a scene,
 * pauses, checks, moves the clock if time should pass, resumes and checks again. The slots and the
 * clock source are static, so PausedApp resets them at both ends of its life. The socket runs on
 * its own thread, so checks on the link itself wait in real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/GS.h"
#include "core/PauseHandler.h"
#include "core/PauseSteps.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventReceiver.h"
#include "core/SocketHandler.h"
#include "core/UtcText.h"
#include "engine/platform/Settings.h"
#include "shell/loading/LoadingOverlay.h"
#include "tests/support/ShellHarness.h"

namespace {

using namespace std::chrono;
using eng::Settings;
using Type = GS::GameType;

// The slots live in a static table and keep their bindings from one test to the next unless they
// are cleared.
void UnbindGameSlots() { PauseSteps::Table().UnbindAll(); }

// The exact entry PausedApp records when the overlay is opened with the reconnect text, so the
// tests check the wording as well as the call.
const std::string kOpen = std::string("open ") + SocketEventReceiver::kPleaseWait;

// A signed-in client with the pause handler on the app-wide object, a stand-in for the Ludo
// lobby's room countdown and the Tambola ball timer, a wall clock of its own, and a record of
// every call to the loading overlay (still carried out on the real one).
class PausedApp {
 public:
  // The bound lambdas keep this pointer, so the object has to stay where it was built while they
  // are in use.
  PausedApp() {
    UnbindGameSlots();
    // The source reads utcNow on each call, so a test passes time by changing that member and does
    // not have to sleep.
    UtcText::SetSource([this] { return utcNow; });
    h.app->AddComponent<PauseHandler>();
    auto& overlay = SocketEventReceiver::screens.LoadingOverlay;
    overlay.OpenLoadingScreen.Bind([this](const std::string& text) {
      overlayCalls.push_back("open " + text);
      LoadingOverlay::Inst->OpenLoadingScreen(text);
    });
    overlay.CloseLoadingScreen.Bind([this] {
      overlayCalls.push_back("close");
      LoadingOverlay::Inst->CloseLoadingScreen();
    });
    h.Frame();
    // A known session id makes a cleared one visible: the tests expect it to be empty after a
    // closing pause and unchanged otherwise.
    h.handler->socket.get()->SetSid("sid-1");
    // Starts from the not-paused value, so a "T" found later was written by the pause.
    Settings::SetString(SettingsKeys::APP_PAUSE, SettingsKeys::PausedNo);
  }
  ~PausedApp() {
    UtcText::SetSource(nullptr);
    UnbindGameSlots();
  }

  // Binds the room countdown; its restore works as the lobby's: the seconds saved at the pause
  // less the whole seconds passed since the saved time.
  void BindRoomCountdown(int startsec) {
    roomStartsec = startsec;
    auto& lobby = PauseSteps::screens.CreateSearchingPlayer;
    // Returns the member at the time of the call. An empty optional would mean that there is no
    // countdown to save.
    lobby.Startsec.Bind([this] { return std::optional<int>(roomStartsec); });
    lobby.stopTimer.Bind([this] {
      ++roomStops;
      return true;
    });
    lobby.DisplayCurrentSec.Bind([this] {
      ++roomRestores;
      // The resume opens the overlay before it calls the restore, and the restore closes it. This
      // is why the room case records an open followed by a close.
      SocketEventReceiver::screens.LoadingOverlay.CloseLoadingScreen();
      // If the saved time cannot be parsed, restoredSec stays empty and the comparison with the
      // expected seconds fails.
      if (auto paused = UtcText::Parse(Settings::GetString(SettingsKeys::Timer)))
        restoredSec = Settings::GetInt(SettingsKeys::startSec) - floor<seconds>(utcNow - *paused).count();
      return true;
    });
  }
  // Only a stop is bound: the ball timer is stopped by the pause, and the resume calls nothing on
  // it.
  void BindBallTimer() {
    PauseSteps::screens.TambolaMatchController.stopTimer.Bind([this] {
      ++ballTimerStops;
      return true;
    });
  }

  void Pause() { h.engine.SetPaused(true); }
  void Resume() { h.engine.SetPaused(false); }
  std::string PauseFlag() const { return Settings::GetString(SettingsKeys::APP_PAUSE); }
  bool overlayShown() const { return LoadingOverlay::Inst->showing(); }
  std::string sid() { return h.handler->socket.get()->sid(); }
  // The disconnect packets the client sent.
  bool SentClose() const {
    // "41" is the Socket.IO disconnect packet and "1" the Engine.IO close. The second search
    // starts at the first match, so a "1" sent before the disconnect does not count.
    auto frames = h.link.Frames();
    auto at = std::find(frames.begin(), frames.end(), "41");
    return at != frames.end() && std::find(at, frames.end(), "1") != frames.end();
  }
  // The socket thread closes the WebSocket soon after the close.
  bool WaitLinkDown() const {
    // Waits up to 2000 rounds of a millisecond, about two seconds, and ends as soon as the link is
    // down.
    for (int i = 0; i < 2000 && h.link.connected(); ++i) std::this_thread::sleep_for(milliseconds(1));
    return !h.link.connected();
  }

  ShellHarness h;
  // The 300 milliseconds matter: the saved text has to keep the fraction for the parsed time to
  // equal the time of the pause.
  UtcText::TimePoint utcNow = sys_days{year{2025} / 3 / 14} + hours{9} + milliseconds{300};
  std::vector<std::string> overlayCalls;
  int roomStartsec = 0;
  int roomStops = 0;
  int roomRestores = 0;
  std::optional<long long> restoredSec;
  int ballTimerStops = 0;
};

// A pause closes the link only at a game table, and not when the game type is OFFLINELOCAL. The
// resume then has three outcomes: covered leaves the overlay up until the table is back, flash
// opens and closes it in a lobby, and none leaves it alone.
TEST(PauseHandlerTest, PauseAndResumeInEveryScene) {
  struct Case {
    const char* scene;
    Type type;
    bool closesLink;
    std::vector<std::string> overlayOnResume;
    const char* flagAfterResume;
    bool roomCountdown;
    int ballTimerStops;
  };
  const std::vector<std::string> none, covered = {kOpen}, flash = {kOpen, "close"};
  const Case cases[] = {
      {SceneNames::LudoPlay, Type::CASHGAME, true, covered, "F", false, 0},
      {SceneNames::LudoPlay, Type::OFFLINECOMPUTER, true, covered, "F", false, 0},  // a server table too
      {SceneNames::LudoPlay, Type::OFFLINELOCAL, false, none, "F", false, 0},      // pass-and-play
      {SceneNames::TambolaPlay, Type::CASHGAME, true, covered, "F", false, 1},
      // The last game chosen was a local Ludo game: treated as local at any table.
      {SceneNames::TambolaPlay, Type::OFFLINELOCAL, false, none, "F", false, 1},
      {SceneNames::TeenPattiPlay, Type::PRACTICE, true, covered, "F", false, 0},
      {SceneNames::GameSelection, Type::CASHGAME, false, flash, "T", false, 0},
      {SceneNames::LudoDashBoard, Type::PLAYWITHFRIENDS, false, flash, "F", true, 0},
      {SceneNames::TambolaDashBoard, Type::CASHGAME, false, flash, "F", false, 0},
      {SceneNames::TeenpattiDashBoard, Type::CASHGAME, false, flash, "F", false, 0},
      {SceneNames::TeenPattiDashBoard, Type::CASHGAME, false, flash, "F", false, 0},  // the table's way back
      {SceneNames::Login, Type::CASHGAME, false, none, "T", false, 0},
      {SceneNames::Splace, Type::CASHGAME, false, none, "T", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " game type " + std::to_string(static_cast<int>(c.type)));
    // A new object for each case, so the counters and the recorded overlay calls start empty.
    PausedApp app;
    app.BindRoomCountdown(20);
    app.BindBallTimer();
    app.h.Load(c.scene);
    app.h.gs->gameType = c.type;
    app.h.link.ClearSent();

    app.Pause();
    EXPECT_EQ(app.PauseFlag(), "T");
    EXPECT_EQ(app.SentClose(), c.closesLink);
    // The id is dropped during the pause itself, while the link goes down a little later on the
    // socket thread. This check therefore needs no wait and the one on the link does.
    EXPECT_EQ(app.sid(), c.closesLink ? "" : "sid-1");
    if (c.closesLink) {
      EXPECT_TRUE(app.WaitLinkDown());
    }
    EXPECT_EQ(app.h.link.connected(), !c.closesLink);
    // Covering the screen is left to the resume; the pause itself makes no overlay call.
    EXPECT_TRUE(app.overlayCalls.empty());
    EXPECT_EQ(app.roomStops, c.roomCountdown ? 1 : 0);
    EXPECT_EQ(Settings::HasKey(SettingsKeys::startSec), c.roomCountdown);
    EXPECT_EQ(Settings::HasKey(SettingsKeys::Timer), c.roomCountdown);
    EXPECT_EQ(app.ballTimerStops, c.ballTimerStops);

    app.Resume();
    // The flag goes back to "F" in the lobbies and at the tables. In GameSelection, Login and
    // Splace the resume leaves it at "T".
    EXPECT_EQ(app.PauseFlag(), c.flagAfterResume);
    EXPECT_EQ(app.overlayCalls, c.overlayOnResume);
    // Only a lone open leaves the overlay showing, which is the case where the link was closed.
    EXPECT_EQ(app.overlayShown(), c.overlayOnResume == covered);
    EXPECT_EQ(app.roomRestores, c.roomCountdown ? 1 : 0);
    EXPECT_EQ(app.roomStops, c.roomCountdown ? 1 : 0);  // the resume stops nothing
    EXPECT_EQ(app.ballTimerStops, c.ballTimerStops);
  }
}

// The pause saves the seconds left and the time, and the resume subtracts the whole seconds
// between. With 40 left and 30.9 seconds away, 30 are taken off and 10 remain; with 12 left and 12
// away the result is 0.
TEST(PauseHandlerTest, RoomCountdownResumesLowerByTheWholeSecondsAway) {
  struct Case {
    int secondsLeft;
    milliseconds away;
    long long restored;
  };
  const Case cases[] = {
      {25, seconds{10}, 15},
      {45, seconds{30}, 15},
      {40, milliseconds{30'900}, 10},  // the fraction is dropped
      {12, seconds{12}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.secondsLeft);
    PausedApp app;
    app.BindRoomCountdown(c.secondsLeft);
    app.h.Load(SceneNames::LudoDashBoard);
    // Copied now, because utcNow is moved before the resume.
    auto pausedAt = app.utcNow;

    app.Pause();
    EXPECT_EQ(app.roomStops, 1);
    EXPECT_EQ(Settings::GetInt(SettingsKeys::startSec), c.secondsLeft);
    EXPECT_EQ(UtcText::Parse(Settings::GetString(SettingsKeys::Timer)), pausedAt);
    EXPECT_EQ(app.roomRestores, 0);

    app.utcNow += c.away;
    app.Resume();
    EXPECT_EQ(app.roomRestores, 1);
    EXPECT_EQ(app.restoredSec, c.restored);
    EXPECT_FALSE(app.overlayShown());
  }
}

// Three ways for the lobby to be missing: its slots are unbound, they are bound but report no
// countdown, or a countdown of 9 is reported but cannot be stopped.
TEST(PauseHandlerTest, MissingScreensSkipTheirStepsAndLeaveNoOverlay) {
  enum class Lobby { Unbound, NotLoaded, TimerGone };
  for (Lobby lobby : {Lobby::Unbound, Lobby::NotLoaded, Lobby::TimerGone}) {
    SCOPED_TRACE(static_cast<int>(lobby));
    PausedApp app;
    auto& slots = PauseSteps::screens.CreateSearchingPlayer;
    if (lobby == Lobby::NotLoaded) {
      slots.Startsec.Bind([] { return std::optional<int>(); });
      slots.stopTimer.Bind([] { return false; });
      slots.DisplayCurrentSec.Bind([] { return false; });
    } else if (lobby == Lobby::TimerGone) {
      slots.Startsec.Bind([] { return std::optional<int>(9); });
      slots.stopTimer.Bind([] { return false; });
    }
    app.h.Load(SceneNames::LudoDashBoard);

    app.Pause();
    EXPECT_EQ(app.PauseFlag(), "T");
    // Nothing is saved unless the stop succeeds, so even the reported 9 seconds leave no startSec
    // behind for a later resume to use.
    EXPECT_FALSE(Settings::HasKey(SettingsKeys::startSec));
    EXPECT_FALSE(Settings::HasKey(SettingsKeys::Timer));

    app.Resume();
    EXPECT_EQ(app.PauseFlag(), "F");
    // Without the lobby's restore the overlay would cover the lobby for good.
    EXPECT_EQ(app.overlayCalls, (std::vector<std::string>{kOpen, "close"}));
    EXPECT_FALSE(app.overlayShown());
  }
}

// The ball timer slot is left unbound here. The missing step is skipped, and the steps after it
// still run.
TEST(PauseHandlerTest, TambolaTableWithoutItsControllerStillClosesTheLink) {
  PausedApp app;
  app.h.Load(SceneNames::TambolaPlay);
  app.Pause();
  EXPECT_EQ(app.PauseFlag(), "T");
  EXPECT_TRUE(app.SentClose());
  app.Resume();
  EXPECT_EQ(app.overlayCalls, (std::vector<std::string>{kOpen}));
}

// The two minutes pass only on the test clock. The count of opens includes the first connection,
// so 2 means one reopening and no further attempts.
TEST(PauseHandlerTest, OnlineTableComesBackThroughReconnection) {
  PausedApp app;
  app.h.Load(SceneNames::LudoPlay);
  app.Pause();
  ASSERT_TRUE(app.WaitLinkDown());
  app.utcNow += minutes{2};
  app.Resume();
  EXPECT_EQ(app.PauseFlag(), "F");
  // The reopen happens on the socket thread: give it real time, not only frames.
  for (int i = 0; i < 400 && app.h.link.opens() < 2; ++i) app.h.Frame();
  // An open is counted before the link is necessarily connected, so both conditions are waited
  // for.
  app.h.step.Settle([&] { return app.h.link.opens() >= 2 && app.h.link.connected(); });
  EXPECT_EQ(app.h.link.opens(), 2);
  EXPECT_TRUE(app.h.link.connected());
  EXPECT_TRUE(app.overlayShown());  // until the table has its snapshot
}

// Once the component is gone, the instance pointer is empty and a pause at an online Ludo table,
// which would otherwise close the link, sends nothing.
TEST(PauseHandlerTest, TheLiveHandlerIsReachedUntilItsObjectGoes) {
  PausedApp app;
  ASSERT_NE(PauseHandler::Inst, nullptr);
  app.h.Load(SceneNames::LudoPlay);
  app.h.app->DestroyComponent(app.h.app->GetComponent<PauseHandler>());
  app.h.Frame();
  EXPECT_EQ(PauseHandler::Inst, nullptr);
  app.Pause();
  EXPECT_FALSE(app.SentClose());
}

}  // namespace
