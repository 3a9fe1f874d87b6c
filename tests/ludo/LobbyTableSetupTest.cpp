/*
 * Drives the lobby's online and computer table screens through taps and checks the requests they
 * send, the radio and button states, and the loading overlay. Gwa and Ftaj build the request texts
 * a test expects, and TakeRequests hands over what was sent since it was last called. A test
 * therefore has to take the requests left by its set-up steps before the ones it checks. The
 * online screen needs a fee list, injected as a GMDS message, before it sends anything; the
 * computer screen does not.
 */
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/lobby/OnlineController.h"
#include "shell/loading/LoadingOverlay.h"
#include "tests/ludo/LobbyFixture.h"

namespace {

constexpr char kOnline[] = "PlayOnlineScreen/BG/";
constexpr char kComputer[] = "ComputerScreen/BG/";

std::string Gwa(int ms, int bv, bool fromPlus) {
  return R"({"en":"GWA","data":{"game_id":"","mode_id":"","ms":)" + std::to_string(ms) + R"(,"bv":)" +
         std::to_string(bv) + R"(,"from_plus":)" + (fromPlus ? "true" : "false") + R"(,"is_teamup":false}})";
}

// The uid is fixed at u-17, so the expected text matches only while the fixture's player has that
// id.
std::string Ftaj(int bv, int ms, const std::string& token) {
  return R"({"en":"FTAJ","data":{"uid":"u-17","gt":"normal","is_teamup":false,"bv":)" + std::to_string(bv) +
         R"(,"ms":)" + std::to_string(ms) + R"(,"token":")" + token + R"("}})";
}

class LobbyTableSetupTest : public LobbyFixture {
 protected:
  bool Usable(const std::string& path) { return Find(path)->GetComponent<eng::Button>()->interactable; }
  std::string Sprite(const std::string& path) { return Find(path)->GetComponent<eng::Image>()->sprite; }
  // The last call discards what opening the screen and receiving the list sent, so a test starts
  // with only its own requests.
  void OpenOnline(const std::vector<int>& fees) {
    Tap("OnlineMultiplayer");
    Inject("GMDS", Fees(fees));
    TakeRequests();
  }
};

TEST_F(LobbyTableSetupTest, OnlineChoicesAskForThePrize) {
  OpenOnline({100, 500, 1000});
  EXPECT_FALSE(Usable(std::string(kOnline) + "GameSelection/MinusBtn"));
  Tap(std::string(kOnline) + "PlayerSelection/FourPlayer/fourPlayer");
  EXPECT_EQ(Sprite(std::string(kOnline) + "PlayerSelection/FourPlayer/SelectBtn"), "Dashboard/radio_on");
  EXPECT_EQ(Sprite(std::string(kOnline) + "PlayerSelection/TwoPlayer/SelectBtn"), "Dashboard/radio_off");
  Tap(std::string(kOnline) + "GameSelection/PlusBtn");
  Tap(std::string(kOnline) + "GameSelection/PlusBtn");
  EXPECT_FALSE(Usable(std::string(kOnline) + "GameSelection/PlusBtn"));
  // Called directly because the button is no longer interactable at the top fee.
  OnlineController::Inst->onClickPlusBtn();  // at the last fee: the same fee asked again
  Tap(std::string(kOnline) + "GameSelection/MinusBtn");
  // Four players at 100, up to 500, up to 1000, 1000 again from the direct call, then down to 500.
  // The step down carries from_plus true as well; only the player choice sends false.
  EXPECT_EQ(TakeRequests(), (Requests{Gwa(4, 100, false), Gwa(4, 500, true), Gwa(4, 1000, true),
                                      Gwa(4, 1000, true), Gwa(4, 500, true)}));
  EXPECT_EQ(OnlineController::Inst->fees.bootAmount, "500");
  EXPECT_EQ(Find(std::string(kOnline) + "GameSelection/MainIcon/EntryText")->GetComponent<eng::Text>()->text,
            "Entry : 500");

  // A new list: back to two players at the first fee; the colour stays.
  Tap(std::string(kOnline) + "ColorSelection/GreenToken/green");
  Inject("GMDS", Fees({50, 60}));
  EXPECT_EQ(TakeRequests().front(), Gwa(2, 50, false));
  EXPECT_EQ(Sprite(std::string(kOnline) + "PlayerSelection/TwoPlayer/SelectBtn"), "Dashboard/radio_on");
  EXPECT_EQ(OnlineController::Inst->colours.tokenName, "green");
}

// With a single fee the plus button starts out usable. Its first tap finds no higher fee, asks for
// 250 again and only then disables both buttons.
TEST_F(LobbyTableSetupTest, OneFeeListKeepsThatFee) {
  OpenOnline({250});
  EXPECT_TRUE(Usable(std::string(kOnline) + "GameSelection/PlusBtn"));
  Tap(std::string(kOnline) + "GameSelection/PlusBtn");
  EXPECT_EQ(TakeRequests(), Requests{Gwa(2, 250, true)});
  EXPECT_FALSE(Usable(std::string(kOnline) + "GameSelection/PlusBtn"));
  EXPECT_FALSE(Usable(std::string(kOnline) + "GameSelection/MinusBtn"));
}

TEST_F(LobbyTableSetupTest, OnlinePlayAsksOnceForATableAndIsUsableAgainAfterThreeSeconds) {
  OpenOnline({100, 500});
  Tap(std::string(kOnline) + "GameSelection/PlusBtn");
  Tap(std::string(kOnline) + "ColorSelection/YellowToken/yellow");
  TakeRequests();
  EXPECT_TRUE(app.Tap(std::string(kOnline) + "PlayButton"));
  app.Frame();
  EXPECT_TRUE(LoadingOverlay::Inst->showing());
  // With the overlay closed, the refusal of the second tap comes from the button's own lock and
  // not from the overlay being in front.
  LoadingOverlay::Inst->CloseLoadingScreen();
  EXPECT_FALSE(app.Tap(std::string(kOnline) + "PlayButton"));
  // Two taps but one request: 500 is one step up from 100, and 2 is the player count nobody
  // changed.
  EXPECT_EQ(TakeRequests(), Requests{Ftaj(500, 2, "yellow")});
  app.Advance(OnlineController::kPlayLock + 0.1);
  EXPECT_TRUE(Usable(std::string(kOnline) + "PlayButton"));
}

TEST_F(LobbyTableSetupTest, OnlineBeforeTheFeeListSendsNothing) {
  Tap("OnlineMultiplayer");
  TakeRequests();
  Tap(std::string(kOnline) + "PlayerSelection/FourPlayer/fourPlayer");
  Tap(std::string(kOnline) + "PlayButton");
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(LoadingOverlay::Inst->showing());
}

// Choices here send nothing by themselves; they only shape the FTAJ, whose bv is 0. Unlike the
// online button, this one takes a second tap at once and sends the same request again.
TEST_F(LobbyTableSetupTest, ComputerAsksForAFreeTableEveryTap) {
  Tap("Computer");
  Tap(std::string(kComputer) + "PlayerSelection/FourPlayer/fourPlayer");
  Tap(std::string(kComputer) + "ColorSelection/RedToken/red");
  EXPECT_EQ(Sprite(std::string(kComputer) + "ColorSelection/RedToken/radioOnOff"), "Dashboard/radio_on");
  EXPECT_EQ(Sprite(std::string(kComputer) + "ColorSelection/BlueToken/radioOnOff"), "Dashboard/radio_off");
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(app.Tap(std::string(kComputer) + "PlayButton"));
  app.Frame();
  EXPECT_TRUE(LoadingOverlay::Inst->showing());
  LoadingOverlay::Inst->CloseLoadingScreen();
  EXPECT_TRUE(app.Tap(std::string(kComputer) + "PlayButton"));
  EXPECT_EQ(TakeRequests(), (Requests{Ftaj(0, 4, "red"), Ftaj(0, 4, "red")}));
}

}  // namespace
