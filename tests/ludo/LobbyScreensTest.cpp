/*
 * Walks through the lobby as a player would and saves a picture of each screen, so that people can
 * judge the drawing. The walk is one long test whose taps depend on the screen the step before
 * left open, so its order matters. Server answers are injected by hand where a screen needs them.
 * Only a few steps check visibility; the rest rely on the pictures being saved.
 */
#include <filesystem>
#include <string>

#include "ludo/lobby/CreateSearchingPlayer.h"
#include "ludo/lobby/PlayWithFriendsController.h"
#include "tests/ludo/LobbyFixture.h"
#include "tests/support/ClientRun.h"

namespace {

class LobbyScreensTest : public LobbyFixture {
 protected:
  // The folder may already exist, which create_directories accepts. A picture that cannot be saved
  // fails the test but lets the walk go on.
  void Shot(const std::string& name) {
    const std::string dir = ClientRun::ArtifactDir("LudoLobby", "screens");
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(app.engine.Screenshot(dir + "/" + name + ".png")) << name;
  }
};

// Every screen of the lobby drawn headless, for people to look at; each is reached by taps.
TEST_F(LobbyScreensTest, EveryScreenIsReachedAndDrawn) {
  Shot("lobby");
  Tap("LocalMultiplayer");
  EXPECT_TRUE(Visible("LocalScreen/SelectGame"));
  Shot("local_mode");
  Tap("nextOnModeSelection");
  EXPECT_TRUE(Visible("LocalScreen/SelectPlayerForSingleType/PlayerNameSelection/Twoplayer"));
  Shot("local_two");
  Tap("secondSelection");
  Shot("local_two_second");
  Tap("selectThree");
  Shot("local_three");
  Tap("selectFour");
  Shot("local_four");
  Tap("LocalScreen/BackToHome");
  Tap("LocalMultiplayer");
  Tap("teamUp");
  Tap("nextOnModeSelection");
  EXPECT_TRUE(Visible("LocalScreen/SelectPlayerForTeamUp"));
  Shot("local_teamup");
  Tap("LocalScreen/BackToHome");

  Tap("OnlineMultiplayer");
  Inject("GMDS", Fees({100, 500, 1000}));
  Inject("GWA", {{"win_amount", "180"}});
  app.Advance(kSettle);
  Shot("online");
  Tap("PlayOnlineScreen/BackToHome");
  Tap("Computer");
  Shot("computer");
  Tap("ComputerScreen/BackToHome");

  Tap("PlayWithFriends");
  Shot("friends_size");
  Tap("NextBtn");
  Inject("GMDS", Fees({100, 500}));
  app.Advance(kSettle);
  Shot("friends_create");
  Tap("joinroom");
  Shot("friends_join");
  Tap("createRoom");
  Tap("Create");
  // No room answer is injected in this walk, so the own seat and the waiting popup are set by hand
  // before JT brings a friend to seat 1.
  app.gs->userinfo.Player_Seat = 0;
  PlayWithFriendsController::Inst->OpenWaitforPlayerPopup();
  Inject("JT", {{"_id", "r"}, {"si", 1}, {"ap", 2}, {"un", "Bilal"}, {"pp", ""}, {"ult", "guest"}});
  Inject("PTT", {{"time", 30}});
  // Eight seconds into the 30 second countdown, so the picture shows it part run.
  app.Advance(8);
  Shot("waiting_create");
  Inject("PVT_T_R", Json::object());
  app.Advance(kSettle);
  Shot("time_over");
  Tap(CreateSearchingPlayer::kTimerOverBack);
  Tap("PlayWithFriends");
  Tap("NextBtn");
  Tap("joinroom");
  // No code has been entered at this point, and the picture that follows is of the alert.
  Tap("Join");
  Shot("friends_join_alert");
  Tap("Ok");
  PlayWithFriendsController::Inst->OpenWaitforPlayerPopup();
  app.Advance(kSettle);
  Shot("waiting_join");
  Tap("PlayerFindingScreenJoin/BackToHome");

  Tap("Setting");
  Shot("settings");
  Tap("SettingScreen/BackToHome");
  Tap("Statistics");
  Shot("statistics");
  Tap("StatictisScreen/BackToHome");
  Tap("Back");
  Shot("exit");
}

}  // namespace
