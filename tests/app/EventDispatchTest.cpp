// The events that reach more than one game, and the sign-in answer's return to each game's
// table, with every game's rows installed as at start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventReceiver.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "ludo/protocol/LudoHandlers.h"
#include "ludo/protocol/LudoProtocol.h"
#include "tambola/protocol/TambolaHandlers.h"
#include "tambola/protocol/TambolaProtocol.h"
#include "tambola/protocol/TambolaTableState.h"
#include "teenpatti/protocol/TeenPattiHandlers.h"
#include "teenpatti/protocol/TeenPattiProtocol.h"
#include "tests/support/DispatchFixture.h"

namespace {

using eng::Settings;
using Json = EventEnvelope;

// Installs the protocols of the three games together, so a test can tell which of them an event
// reached. Recorded handlers and the overlay add to calls, and most checks compare that log in
// order.
class GameDispatchTest : public DispatchFixture {
 protected:
  void InstallGames() override {
    LudoProtocol::Install();
    TambolaProtocol::Install();
    TeenPattiProtocol::Install();
  }
};

TEST_F(GameDispatchTest, SignInStoresTheIdentityAndTheOpenGames) {
  Send("SP", SignInAnswer());
  EXPECT_EQ(gs->userinfo.ID, "u-17");
  EXPECT_EQ(gs->userinfo.Ult, "mobile");
  EXPECT_DOUBLE_EQ(gs->userinfo.Chips, 1500.5);
  EXPECT_EQ(gs->userinfo.Name, "Asha");
  EXPECT_EQ(gs->userinfo.PicUrl, "pics/asha.png");
  EXPECT_EQ(gs->winAmount, "220");
  EXPECT_EQ(gs->userinfo.Player_Seat, -1);
  EXPECT_TRUE(gs->TeenpattiStatus);
  EXPECT_TRUE(gs->TambolaStatus);
  EXPECT_FALSE(gs->LudoStatus);
  EXPECT_EQ(Settings::GetString(SettingsKeys::ULT), "mobile");
  EXPECT_EQ(calls, (std::vector<std::string>{"ult mobile", "overlay open Please wait.."}));
}
// Runs the same sign-in answer through a table of starting states. With a table id and a stored
// pause flag other than "T", the chosen game's play scene opens at once; otherwise Splace stays
// and GameSelection follows after the delay.
TEST_F(GameDispatchTest, SignInAnswerRoutes) {
  struct Case {
    const char* what;
    std::optional<Json> tbid;  // nullopt: JSON null
    const char* appPause;
    GS::GameSelection game;
    const char* sceneAtOnce;  // "" when the scene stays
    bool overlay;
    // isCN is expected for the Tambola table alone, isLTSend for the fresh start alone, and rejoin
    // for each row with a table id.
    bool isCN, isLTSend, rejoin;
  };
  using G = GS::GameSelection;
  const Case cases[] = {
      {"no table", Json(""), "F", G::Ludo, "", true, false, false, false},
      {"null table id", std::nullopt, "F", G::Tambola, "", true, false, false, false},
      {"Ludo table after a pause", Json("tb-5"), "F", G::Ludo, SceneNames::LudoPlay, true, false, false, true},
      {"Tambola table after a pause", Json("tb-5"), "F", G::Tambola, SceneNames::TambolaPlay, true, true, false, true},
      {"Teen Patti table after a pause", Json("tb-5"), "F", G::TeenPatti, SceneNames::TeenPattiPlay, true, false, false,
       true},
      {"table at a fresh start", Json("tb-5"), "T", G::Tambola, "", false, false, true, true},
      // A run that ended in front, never paused, left no "T": its table is still the player's.
      {"table after a run that ended in front", Json("tb-5"), "", G::TeenPatti, SceneNames::TeenPattiPlay, true, false,
       false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Loading comes before the clear, so calls the load itself may log are not counted against the
    // sign-in.
    Load(SceneNames::Splace);
    calls.clear();
    // The cases share one fixture, so these flags are put back first; otherwise a true left by one
    // row could decide the result of the next.
    TambolaTableState::Get().isCN = receiver->isLTSend = false;
    gs->isCanRejoin = false;
    gs->userinfo.Current_Table_ID = "";
    gs->gameSelection = c.game;
    // Starting from ADVENTURE makes a change to CLASSIC, asked for by the "gt" value below,
    // visible. Among the rows that open a table at once, Ludo's is the one expected to change.
    gs->gameMode = GS::GameMode::ADVENTURE;
    Settings::SetString(SettingsKeys::APP_PAUSE, c.appPause);
    Json data = SignInAnswer();
    data["tbid"] = c.tbid ? *c.tbid : Json(nullptr);
    data["gt"] = "classic";
    data["_id"] = "u-17";

    Send("SP", data);
    const bool atOnce = *c.sceneAtOnce != '\0';
    EXPECT_EQ(Scene(), atOnce ? c.sceneAtOnce : SceneNames::Splace);
    const bool overlayOpened = std::find(calls.begin(), calls.end(), "overlay open Please wait..") != calls.end();
    EXPECT_EQ(overlayOpened, c.overlay);
    EXPECT_EQ(TambolaTableState::Get().isCN, c.isCN);
    EXPECT_EQ(receiver->isLTSend, c.isLTSend);
    EXPECT_EQ(gs->isCanRejoin, c.rejoin);
    EXPECT_EQ(gs->userinfo.Current_Table_ID, c.rejoin ? "tb-5" : "");
    EXPECT_EQ(gs->gameMode, atOnce && c.game == G::Ludo ? GS::GameMode::CLASSIC : GS::GameMode::ADVENTURE);
    // Game_Type is not reset above, so in a row without a table it may still hold an earlier row's
    // value.
    if (c.rejoin) {
      EXPECT_EQ(gs->userinfo.Game_Type, "classic");
    }
    if (!atOnce) {
      // Checks the delay from both sides: two frames short of it the scene has not changed, and
      // two frames later it has. This holds for the fresh start too, although that row has a table
      // id.
      step.Advance(SocketEventReceiver::kSceneDelay - 2 * kFrame);
      EXPECT_EQ(Scene(), SceneNames::Splace);
      step.Advance(2 * kFrame);
      EXPECT_EQ(Scene(), SceneNames::GameSelection);
    }
  }
}
TEST_F(GameDispatchTest, SignInWithOnlyOneGameOpen) {
  Json data = SignInAnswer();
  // The status is text, not a boolean, and a game missing from the list has to end up closed.
  data["activeGames"] = Json::parse(R"([{"name":"Ludo","status":"true"}])");
  Send("SP", data);
  EXPECT_TRUE(gs->LudoStatus);
  EXPECT_FALSE(gs->TambolaStatus);
  EXPECT_FALSE(gs->TeenpattiStatus);
}
// The active scene picks the receiver of IC. In LudoPlay no lobby is told, yet the overlay still
// closes.
TEST_F(GameDispatchTest, ChipsChangedReachesTheLobbyOfTheActiveScene) {
  Record(LudoHandlers::screens.LudoGameManager.OnReceiveIC_CHIPS);
  Record(TambolaHandlers::screens.TambolaGameManager.OnReceiveIC_CHIPS);
  Record(TeenPattiHandlers::screens.TeenPattiGameManager.onReceive_IC_Event);
  struct Case {
    const char* scene;
    const char* handler;  // nullptr: only the overlay is closed
  };
  // Both spellings of the Teen Patti dashboard name have to lead to the same handler.
  const Case cases[] = {
      {SceneNames::LudoDashBoard, "LudoGameManager::OnReceiveIC_CHIPS"},
      {SceneNames::TambolaDashBoard, "TambolaGameManager::OnReceiveIC_CHIPS"},
      {SceneNames::TeenpattiDashBoard, "TeenPattiGameManager::onReceive_IC_Event"},
      {SceneNames::TeenPattiDashBoard, "TeenPattiGameManager::onReceive_IC_Event"},
      {SceneNames::LudoPlay, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    Load(c.scene);
    calls.clear();
    Send("IC", Json::object());
    std::vector<std::string> expected{"overlay close"};
    if (c.handler) expected.push_back(c.handler);
    EXPECT_EQ(calls, expected);
  }
}
// gameSelection decides here, not the active scene. Tambola has its own screen; with Teen Patti
// chosen the alert is expected at the Ludo binding.
TEST_F(GameDispatchTest, RoomAlertGoesToTheChosenGamesScreen) {
  TambolaHandlers::screens.TambolaCreateJoinController.openAlertPopup.Bind([this](const std::string& m) { calls.push_back("tambola " + m); });
  LudoHandlers::screens.PlayWithFriendsController.openAlertPopup.Bind([this](const std::string& m) { calls.push_back("ludo " + m); });
  gs->gameSelection = GS::GameSelection::Tambola;
  Send("WC", Json::parse(R"({"msg":"Room is full"})"));
  gs->gameSelection = GS::GameSelection::TeenPatti;
  Send("WC", Json::parse(R"({"msg":"Wrong code"})"));
  EXPECT_EQ(calls, (std::vector<std::string>{"overlay close", "tambola Room is full", "overlay close", "ludo Wrong code"}));
}
TEST_F(GameDispatchTest, LobbyAnswersPassOnlyARefusal) {
  Record(LudoHandlers::screens.LudoGameManager.OnReceiveFTAJ);
  Record(TambolaHandlers::screens.TambolaGameManager.OnReceiveFTAJ);
  // An answer without "msg" is no refusal, and then not even the overlay may be closed.
  for (const char* en : {"CPT", "FTAJ", "CPTT", "FTAJT"}) Send(en, Json::parse(R"({"tbid":"x"})"));
  EXPECT_TRUE(calls.empty());
  // CPT ends at the Ludo handler named after FTAJ, and FTAJT at the Tambola one; the message
  // object is passed on whole.
  Send("CPT", Json::parse(R"({"msg":"Not enough chips"})"));
  Send("FTAJT", Json::parse(R"({"msg":"Full"})"));
  EXPECT_EQ(calls, (std::vector<std::string>{"overlay close", R"(LudoGameManager::OnReceiveFTAJ {"msg":"Not enough chips"})",
                                             "overlay close", R"(TambolaGameManager::OnReceiveFTAJ {"msg":"Full"})"}));
}
TEST_F(GameDispatchTest, EventOfAScreenNotBuiltYetIsLoggedAsNotHandled) {
  // Capture has to be on before the first event, as the missing handlers are noticed through the
  // log text alone.
  eng::Log::Capture(true);
  Send("BVL", Json::object());
  EXPECT_NE(eng::Log::Captured().find("not handled: PlayNowController::OnReceive_BVL_Event"), std::string::npos);
  // Rows that start a routine of a missing screen start nothing.
  Send("SC", Json::object());
  Send("RJT_GTI", Json::object());
  step.Advance(1);
  EXPECT_NE(eng::Log::Captured().find("not handled: TeenPattiMatchController::onReceiveSCData"), std::string::npos);
  EXPECT_NE(eng::Log::Captured().find("not handled: SocketEventReceiver::RJT_GTI_SET"), std::string::npos);
}
// Walks through several scenes in one run. PSCO and PSCOT open tables themselves, and the single
// comparison at the end shows which of the other events were let through.
TEST_F(GameDispatchTest, TableScenesAndGatesByName) {
  Record(TeenPattiHandlers::screens.TeenPattiMatchController.OnReceiveWinner);
  Record(TeenPattiHandlers::screens.TeenPattiGameManager.onReceive_Error_Event);
  LudoHandlers::screens.LudoMatchController.RemovePlayerWhenDisconnect.Bind([this](int si) { calls.push_back("left " + std::to_string(si)); });
  Send("PSCO", Json::object());
  EXPECT_EQ(Scene(), SceneNames::LudoPlay);
  // In LudoPlay neither Teen Patti handler may run, so these two events leave nothing in the log,
  // though ERROR still sets the receiver's flag.
  Send("winner", Json::object());
  Send("ERROR", Json::object());
  EXPECT_TRUE(receiver->isERROR);
  // The seat arrives as text and reaches the Ludo handler as the number 2.
  Send("LT", Json::parse(R"({"si":"2"})"));
  Send("PSCOT", Json::object());
  EXPECT_EQ(Scene(), SceneNames::TambolaPlay);
  Load(SceneNames::TeenPattiPlay);
  Send("winner", Json::parse(R"({"w":1})"));
  Load(SceneNames::TeenpattiDashBoard);
  Send("ERROR", Json::parse(R"({"e":1})"));
  Send("update_chips", Json::object());
  Send("unknown", Json::object());
  EXPECT_EQ(calls, (std::vector<std::string>{"left 2", R"(TeenPattiMatchController::OnReceiveWinner {"w":1})",
                                             R"(TeenPattiGameManager::onReceive_Error_Event {"e":1})"}));
}

}  // namespace
