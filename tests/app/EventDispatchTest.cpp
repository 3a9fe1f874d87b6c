// The sign-in answer and every game's events through the receiver, with core's and the games'
// rows installed as at start-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/BasicStuff.h"
#include "core/Config_Server.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventReceiver.h"
#include "core/SocketHandler.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "ludo/protocol/LudoHandlers.h"
#include "ludo/protocol/LudoProtocol.h"
#include "tambola/protocol/TambolaHandlers.h"
#include "tambola/protocol/TambolaProtocol.h"
#include "tambola/protocol/TambolaTableState.h"
#include "teenpatti/protocol/TeenPattiHandlers.h"
#include "teenpatti/protocol/TeenPattiProtocol.h"
#include "tests/support/FakeLink.h"
#include "tests/support/FrameStepper.h"

namespace {

using eng::Settings;
using Json = EventEnvelope;

constexpr double kFrame = 0.05;

// A lobby controller of a higher layer, as the screens bind themselves.
class FakeLudoLobby : public eng::Component {
 public:
  static inline FakeLudoLobby* Inst = nullptr;
  std::vector<std::string> received;
  void Awake() override { Inst = this; }
  void OnDestroy() override {
    if (Inst == this) Inst = nullptr;
  }
  void OnRecieve_GMDS_Data(const Json& data) { received.push_back(data.dump()); }
};

Json SignInAnswer() {
  return Json::parse(R"({"tbid":"","_id":"u-17","ult":"mobile","chips":"1500.5","un":"Asha","pp":"pics/asha.png",
    "winChips":"220","activeGames":[{"name":"Teenpatti","status":true},{"name":"Tambola","status":"true"},
    {"name":"Ludo","status":false},{"name":"Rummy","status":true}]})");
}

class SocketEventReceiverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Reachability::SetMode(eng::ReachabilityMode::Online);
    Settings::DeleteAll();
    SlotTable::UnbindEveryTable();
    LudoProtocol::Install();
    TambolaProtocol::Install();
    TeenPattiProtocol::Install();
    for (const char* name : {SceneNames::Splace, SceneNames::Login, SceneNames::GameSelection, SceneNames::LudoPlay,
                             SceneNames::TambolaPlay, SceneNames::TeenPattiPlay, SceneNames::TambolaDashBoard,
                             SceneNames::TeenpattiDashBoard})
      engine.scenes().Register(name, [](eng::GameObject&) {});
    engine.scenes().Alias(SceneNames::TeenPattiDashBoard, SceneNames::TeenpattiDashBoard);
    engine.scenes().Register(SceneNames::LudoDashBoard,
                             [](eng::GameObject& root) { root.AddChild("Lobby")->AddComponent<FakeLudoLobby>(); });

    config.ServerUrl = "wss://127.0.0.1:3011/socket.io/?EIO=4&transport=websocket";
    Config_Server::Inst = &config;
    auto* app = engine.scenes().persistentRoot()->AddChild("App");
    gs = app->AddComponent<GS>();
    auto* socket = app->AddComponent<SocketIO::SocketIOComponent>();
    handler = app->AddComponent<SocketHandler>();
    handler->socket = socket;
    receiver = app->AddComponent<SocketEventReceiver>();

    auto& s = SocketEventReceiver::screens;
    s.LudoLoading.OpenLoadingScreen.Bind([this](const std::string& text) { calls.push_back("overlay open " + text); });
    s.LudoLoading.CloseLoadingScreen.Bind([this] { calls.push_back("overlay close"); });
    s.LoginProccess.SetUlt.Bind([this](const std::string& ult) { calls.push_back("ult " + ult); });

    Load(SceneNames::Splace);
    handler->Create();
    step.Advance(2.05);
    ASSERT_TRUE(link.WaitConnected());
    step.Frame();
  }
  void TearDown() override {
    SlotTable::UnbindEveryTable();
    Config_Server::Inst = nullptr;
    eng::Log::Capture(false);
    eng::Reachability::SetMode(eng::ReachabilityMode::Auto);
  }

  void Load(const std::string& scene) {
    engine.scenes().LoadScene(scene);
    step.Frame();
  }
  const std::string& Scene() { return engine.scenes().activeSceneName(); }
  // The server sends `en`; the next frame delivers it.
  void Send(const std::string& en, const Json& data) {
    link.InjectResponse(MakeEnvelope(en, data));
    step.Frame();
  }
  // Binds a slot taking data to a recorder of "<name> <data>".
  void Record(HandlerSlots::DataSlot& slot) {
    slot.Bind([this, name = std::string(slot.name())](const Json& d) { calls.push_back(name + " " + d.dump()); });
  }
  void Record(HandlerSlots::CallSlot& slot) {
    slot.Bind([this, name = std::string(slot.name())] { calls.push_back(name); });
  }

  FakeLink link;
  eng::FakeClock clock;
  eng::Engine engine;
  FrameStepper step{engine, clock, kFrame};
  Config_Server config{DeploymentConfig{}};
  GS* gs = nullptr;
  SocketHandler* handler = nullptr;
  SocketEventReceiver* receiver = nullptr;
  std::vector<std::string> calls;
};

TEST_F(SocketEventReceiverTest, OnlyTheFirstInstanceDispatches) {
  auto* later = engine.scenes().persistentRoot()->AddChild("Copy")->AddComponent<SocketEventReceiver>();
  EXPECT_EQ(SocketEventReceiver::Inst, receiver);
  Send("NCC", Json::object());
  step.Frame();
  EXPECT_EQ(Scene(), SceneNames::Login);
  eng::Destroy(&later->gameObject());
  step.Frame();
  EXPECT_EQ(SocketEventReceiver::Inst, receiver);
  EXPECT_EQ(SocketHandler::OnSocketResponse.count(), 1u);
}

TEST_F(SocketEventReceiverTest, SignInStoresTheIdentityAndTheOpenGames) {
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

TEST_F(SocketEventReceiverTest, SignInAnswerRoutes) {
  struct Case {
    const char* what;
    std::optional<Json> tbid;  // nullopt: JSON null
    const char* appPause;
    GS::GameSelection game;
    const char* sceneAtOnce;  // "" when the scene stays
    bool overlay;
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
    Load(SceneNames::Splace);
    calls.clear();
    TambolaTableState::Get().isCN = receiver->isLTSend = false;
    gs->isCanRejoin = false;
    gs->userinfo.Current_Table_ID = "";
    gs->gameSelection = c.game;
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
    if (c.rejoin) {
      EXPECT_EQ(gs->userinfo.Game_Type, "classic");
    }
    if (!atOnce) {
      step.Advance(SocketEventReceiver::kSceneDelay - 2 * kFrame);
      EXPECT_EQ(Scene(), SceneNames::Splace);
      step.Advance(2 * kFrame);
      EXPECT_EQ(Scene(), SceneNames::GameSelection);
    }
  }
}

TEST_F(SocketEventReceiverTest, SignInWithOnlyOneGameOpen) {
  Json data = SignInAnswer();
  data["activeGames"] = Json::parse(R"([{"name":"Ludo","status":"true"}])");
  Send("SP", data);
  EXPECT_TRUE(gs->LudoStatus);
  EXPECT_FALSE(gs->TambolaStatus);
  EXPECT_FALSE(gs->TeenpattiStatus);
}

TEST_F(SocketEventReceiverTest, SignInStoresTheAccountIdOfItsLoginType) {
  Json fb = SignInAnswer();
  fb["ult"] = "FB";
  fb["fid"] = "fb-1";
  Send("SP", fb);
  EXPECT_EQ(Settings::GetString(SettingsKeys::FID), "fb-1");
  EXPECT_EQ(Settings::GetString(SettingsKeys::GID), "");

  Json google = SignInAnswer();
  google["ult"] = "google";
  google["gid"] = "g-2";
  Send("SP", google);
  EXPECT_EQ(Settings::GetString(SettingsKeys::GID), "g-2");
  EXPECT_EQ(Settings::GetString(SettingsKeys::ULT), "google");
}

TEST_F(SocketEventReceiverTest, RefusedSignInShowsTheErrorOnTheFreshSignInScreen) {
  Record(SocketEventReceiver::screens.Login.OnClickReceiveSPError);
  Send("SP", Json::parse(R"({"msg":"Wrong password"})"));
  EXPECT_EQ(Scene(), SceneNames::Login);
  EXPECT_EQ(calls, (std::vector<std::string>{"overlay close", "overlay open Please wait.."}));
  step.Advance(SocketEventReceiver::kLoginErrorDelay - 2 * kFrame);
  EXPECT_EQ(calls.size(), 2u);
  step.Advance(2 * kFrame);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2], R"(Login::OnClickReceiveSPError {"msg":"Wrong password"})");
  EXPECT_EQ(gs->userinfo.ID, "");
}

TEST_F(SocketEventReceiverTest, ForcedReloginClearsTheStoredIdentity) {
  Settings::SetString(SettingsKeys::ULT, "mobile");
  Settings::SetString(SettingsKeys::UN, "asha");
  ASSERT_TRUE(Settings::SetSecretString(SettingsKeys::PS, "s3cret"));
  Load(SceneNames::GameSelection);
  Send("NCC", Json::object());
  step.Frame();
  EXPECT_EQ(Scene(), SceneNames::Login);
  EXPECT_EQ(Settings::GetString(SettingsKeys::ULT), "");
  EXPECT_EQ(Settings::GetString(SettingsKeys::UN), "");
  EXPECT_EQ(Settings::GetSecretString(SettingsKeys::PS), "");
  EXPECT_EQ(Settings::GetString(SettingsKeys::PS), "");
}

TEST_F(SocketEventReceiverTest, ChipUpdateReachesTheTeenPattiTableOnlyThere) {
  Record(TeenPattiHandlers::screens.TeenPattiMatchController.OnReceiveUC);
  const Json data = Json::parse(R"({"Chips":"2500.25","winChips":75})");
  Load(SceneNames::LudoPlay);
  Send("UC", data);
  EXPECT_DOUBLE_EQ(gs->userinfo.Chips, 2500.25);
  EXPECT_EQ(gs->winAmount, "75");
  EXPECT_TRUE(calls.empty());
  Load(SceneNames::TeenPattiPlay);
  Send("UC", data);
  EXPECT_EQ(calls, (std::vector<std::string>{"TeenPattiMatchController::OnReceiveUC " + data.dump()}));
  // The key is "Chips"; a lower-case one is missing and nothing changes.
  Send("UC", Json::parse(R"({"chips":"9","winChips":"1"})"));
  EXPECT_DOUBLE_EQ(gs->userinfo.Chips, 2500.25);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SocketEventReceiverTest, SettingsAnswerWritesOnlyTheFirstKeyPresent) {
  struct Case {
    const char* data;
    const char* key;  // nullptr: nothing written
    int value;
  };
  const Case cases[] = {
      {R"({"su":"1","vibrate":"1"})", SettingsKeys::SOUND, 1},
      {R"({"vibrate":"1","mu":"0"})", SettingsKeys::MUSIC, 0},
      {R"({"vibrate":1})", SettingsKeys::vibrate, 1},
      {R"({"p_notification":"yes"})", SettingsKeys::p_notification, 0},
      {R"({"su":"\"1\""})", SettingsKeys::SOUND, 1},
      {R"({"VIBRATE":"1"})", nullptr, 0},
      {R"({})", nullptr, 0},
  };
  const char* keys[] = {SettingsKeys::MUSIC, SettingsKeys::SOUND, SettingsKeys::vibrate, SettingsKeys::p_notification,
                        SettingsKeys::VIBRATE};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    Settings::DeleteAll();
    Send("SETTING", Json::parse(c.data));
    for (const char* key : keys) {
      const bool written = c.key && std::string(key) == c.key;
      EXPECT_EQ(Settings::HasKey(key), written) << key;
      if (written) {
        EXPECT_EQ(Settings::GetInt(key), c.value) << key;
      }
    }
  }
}

TEST_F(SocketEventReceiverTest, UnreadableSignInAnswerGoesBackToTheSignInScreenWithAMessage) {
  struct Case {
    const char* name;
    std::function<void(Json&)> spoil;
  };
  const Case cases[] = {
      {"no activeGames", [](Json& d) { d.erase("activeGames"); }},
      {"chips not a number", [](Json& d) { d["chips"] = "abc"; }},
      {"activeGames an object", [](Json& d) { d["activeGames"] = Json::object(); }},
      {"activeGames of numbers", [](Json& d) { d["activeGames"] = Json::array({1, 2}); }},
      {"a table without gt", [](Json& d) { d["tbid"] = "t-1"; }},
      {"empty data", [](Json& d) { d = Json::object(); }},
  };
  Record(SocketEventReceiver::screens.Login.OnClickReceiveSPError);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine.scenes().LoadScene(SceneNames::Splace);
    step.Frame();
    calls.clear();
    Json answer = SignInAnswer();
    c.spoil(answer);
    link.InjectResponse(MakeEnvelope("SP", answer));
    link.InjectResponse(MakeEnvelope("SETTING", Json::parse(R"({"su":"1"})")));
    Settings::SetInt(SettingsKeys::SOUND, 0);
    step.Frame();
    EXPECT_EQ(Settings::GetInt(SettingsKeys::SOUND), 0) << "the event behind the load waits for the new screen";
    step.Frame();
    // The next event still arrives; the overlay is closed and the sign-in screen comes.
    EXPECT_EQ(Settings::GetInt(SettingsKeys::SOUND), 1);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "overlay open Please wait..");  // behind it the sign-in screen loads
    step.Advance(1);
    EXPECT_EQ(Scene(), SceneNames::Login);
    EXPECT_EQ(calls.back(), std::string("Login::OnClickReceiveSPError {\"msg\":\"") + SocketEventReceiver::kUnreadableSignIn + "\"}");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "overlay close"), calls.end());
  }
}

TEST_F(SocketEventReceiverTest, UnreadableSignInAnswerOnTheSignInScreenKeepsItAndShowsTheMessage) {
  Record(SocketEventReceiver::screens.Login.OnClickReceiveSPError);
  engine.scenes().LoadScene(SceneNames::Login);
  step.Frame();
  calls.clear();
  Send("SP", Json::object());
  EXPECT_EQ(calls, (std::vector<std::string>{"overlay close", std::string("Login::OnClickReceiveSPError {\"msg\":\"") +
                                                                   SocketEventReceiver::kUnreadableSignIn + "\"}"}));
  step.Advance(1);
  EXPECT_EQ(Scene(), SceneNames::Login);
}

TEST_F(SocketEventReceiverTest, AHandlerThatOpenedTheOverlayClosesItWhenItFails) {
  engine.scenes().LoadScene(SceneNames::LudoPlay);
  step.Frame();
  LudoHandlers::screens.Readers.TAD_DATA_SET.Bind([](const Json& d) { (void)BasicStuff::Read(d, "si"); });
  calls.clear();
  Send("TAD", Json::object());
  EXPECT_EQ(calls, (std::vector<std::string>{"overlay open Please wait..", "overlay close"}));
  // Elsewhere nothing reads it, so the overlay is not opened at all.
  engine.scenes().LoadScene(SceneNames::GameSelection);
  step.Frame();
  calls.clear();
  Send("TAD", Json::parse(R"({"si":1})"));
  EXPECT_TRUE(calls.empty());
}

TEST_F(SocketEventReceiverTest, EventForAScreenThatIsNotLoadedIsDropped) {
  LudoHandlers::screens.LudoGameManager.OnRecieve_GMDS_Data.BindInst(&FakeLudoLobby::OnRecieve_GMDS_Data);
  eng::Log::Capture(true);
  Send("GMDS", Json::parse(R"({"bv":[10,20]})"));
  EXPECT_NE(eng::Log::Captured().find("LudoGameManager::OnRecieve_GMDS_Data: screen not loaded"), std::string::npos);

  Load(SceneNames::LudoDashBoard);
  ASSERT_NE(FakeLudoLobby::Inst, nullptr);
  Send("GMDS", Json::parse(R"({"bv":[10,20]})"));
  EXPECT_EQ(FakeLudoLobby::Inst->received, (std::vector<std::string>{R"({"bv":[10,20]})"}));

  // Leaving the lobby and its event arriving in the same frame: dropped, never a dangling call.
  engine.scenes().LoadScene(SceneNames::GameSelection);
  step.Frame();
  EXPECT_EQ(FakeLudoLobby::Inst, nullptr);
  Send("GMDS", Json::object());
  EXPECT_EQ(Scene(), SceneNames::GameSelection);
}

TEST_F(SocketEventReceiverTest, EventOfAScreenNotBuiltYetIsLoggedAsNotHandled) {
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

TEST_F(SocketEventReceiverTest, TambolaNumbersWaitForTheSnapshotAfterARejoin) {
  Record(TambolaHandlers::screens.TambolaMatchController.OnReceiveCN);
  TambolaHandlers::screens.Readers.set_RJTT_GTI_Data.Bind([this](const Json&) {
    calls.push_back("snapshot");
    TambolaTableState::Get().isCN = false;
  });
  TambolaTableState::Get().isCN = true;
  Send("CN", Json::parse(R"({"n":7})"));
  EXPECT_TRUE(calls.empty());
  Send("RJTT", Json::parse(R"({"tbid":"tb-5"})"));
  Send("CN", Json::parse(R"({"n":8})"));
  EXPECT_EQ(calls, (std::vector<std::string>{"snapshot", R"(TambolaMatchController::OnReceiveCN {"n":8})", "overlay close"}));
}

TEST_F(SocketEventReceiverTest, LobbyAnswersPassOnlyARefusal) {
  Record(LudoHandlers::screens.LudoGameManager.OnReceiveFTAJ);
  Record(TambolaHandlers::screens.TambolaGameManager.OnReceiveFTAJ);
  for (const char* en : {"CPT", "FTAJ", "CPTT", "FTAJT"}) Send(en, Json::parse(R"({"tbid":"x"})"));
  EXPECT_TRUE(calls.empty());
  Send("CPT", Json::parse(R"({"msg":"Not enough chips"})"));
  Send("FTAJT", Json::parse(R"({"msg":"Full"})"));
  EXPECT_EQ(calls, (std::vector<std::string>{"overlay close", R"(LudoGameManager::OnReceiveFTAJ {"msg":"Not enough chips"})",
                                             "overlay close", R"(TambolaGameManager::OnReceiveFTAJ {"msg":"Full"})"}));
}

TEST_F(SocketEventReceiverTest, ChipsChangedReachesTheLobbyOfTheActiveScene) {
  Record(LudoHandlers::screens.LudoGameManager.OnReceiveIC_CHIPS);
  Record(TambolaHandlers::screens.TambolaGameManager.OnReceiveIC_CHIPS);
  Record(TeenPattiHandlers::screens.TeenPattiGameManager.onReceive_IC_Event);
  struct Case {
    const char* scene;
    const char* handler;  // nullptr: only the overlay is closed
  };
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

TEST_F(SocketEventReceiverTest, TeenPattiTableJoinedLoadsItAndHandsTheDataOverLater) {
  Record(TeenPattiHandlers::screens.TeenPattiMatchController.ReceiveGTIEvent);
  receiver->isERROR = true;
  Send("GTITP", Json::parse(R"({"_id":"tp-3"})"));
  EXPECT_EQ(Scene(), SceneNames::TeenPattiPlay);
  EXPECT_EQ(gs->table_ID, "tp-3");
  EXPECT_FALSE(receiver->isERROR);
  EXPECT_TRUE(calls.empty());
  step.Advance(TeenPattiProtocol::kTableDelay + kFrame);
  EXPECT_EQ(calls, (std::vector<std::string>{R"(TeenPattiMatchController::ReceiveGTIEvent {"_id":"tp-3"})"}));
}

TEST_F(SocketEventReceiverTest, TurnAndWatchReadTheirNestedPayloads) {
  auto& table = TeenPattiHandlers::screens.TeenPattiMatchController;
  Record(table.CloseGameStarttxt);
  table.SetActive_player.Bind([this](int seat) { calls.push_back("active " + std::to_string(seat)); });
  table.WhenTimerStarted.Bind([this](int t, const Json& d) { calls.push_back("timer " + std::to_string(t) + " " + d.dump()); });
  Record(table.onReceiveWatchPLayerEvent);
  const Json turn = Json::parse(R"({"data":{"ct":"3"}})");
  Send("turn", turn);
  Send("WATCH", Json::parse(R"({"data":{"tableInfo":{"seats":5}}})"));
  EXPECT_EQ(calls, (std::vector<std::string>{"TeenPattiMatchController::CloseGameStarttxt", "active 3",
                                             "timer 0 " + turn.dump(),
                                             R"(TeenPattiMatchController::onReceiveWatchPLayerEvent {"seats":5})"}));
}

TEST_F(SocketEventReceiverTest, RoomAlertGoesToTheChosenGamesScreen) {
  TambolaHandlers::screens.TambolaCreateJoinController.openAlertPopup.Bind([this](const std::string& m) { calls.push_back("tambola " + m); });
  LudoHandlers::screens.PlayWithFriendsController.openAlertPopup.Bind([this](const std::string& m) { calls.push_back("ludo " + m); });
  gs->gameSelection = GS::GameSelection::Tambola;
  Send("WC", Json::parse(R"({"msg":"Room is full"})"));
  gs->gameSelection = GS::GameSelection::TeenPatti;
  Send("WC", Json::parse(R"({"msg":"Wrong code"})"));
  EXPECT_EQ(calls, (std::vector<std::string>{"overlay close", "tambola Room is full", "overlay close", "ludo Wrong code"}));
}

TEST_F(SocketEventReceiverTest, TableScenesAndGatesByName) {
  Record(TeenPattiHandlers::screens.TeenPattiMatchController.OnReceiveWinner);
  Record(TeenPattiHandlers::screens.TeenPattiGameManager.onReceive_Error_Event);
  LudoHandlers::screens.LudoMatchController.RemovePlayerWhenDisconnect.Bind([this](int si) { calls.push_back("left " + std::to_string(si)); });
  Send("PSCO", Json::object());
  EXPECT_EQ(Scene(), SceneNames::LudoPlay);
  Send("winner", Json::object());
  Send("ERROR", Json::object());
  EXPECT_TRUE(receiver->isERROR);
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
