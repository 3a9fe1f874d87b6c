#include <filesystem>
#include <string>

#include "tests/ludo/LobbyFixture.h"
#include "tests/support/ClientRun.h"

namespace {

class LobbyScreensTest : public LobbyFixture {
 protected:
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
  Tap("PlayWithFriendsScreen/BackToHome");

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
