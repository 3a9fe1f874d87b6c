#include "tests/support/DispatchFixture.h"

#include "core/SceneNames.h"
#include "core/ScreenSlot.h"
#include "core/SocketIOComponent.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"

DispatchFixture::Json DispatchFixture::SignInAnswer() {
  return Json::parse(R"({"tbid":"","_id":"u-17","ult":"mobile","chips":"1500.5","un":"Asha","pp":"pics/asha.png",
    "winChips":"220","activeGames":[{"name":"Teenpatti","status":true},{"name":"Tambola","status":"true"},
    {"name":"Ludo","status":false},{"name":"Rummy","status":true}]})");
}

void DispatchFixture::SetUp() {
  eng::Reachability::SetMode(eng::ReachabilityMode::Online);
  eng::Settings::DeleteAll();
  SlotTable::UnbindEveryTable();
  InstallGames();
  for (const char* name : {SceneNames::Splace, SceneNames::Login, SceneNames::GameSelection, SceneNames::LudoPlay,
                           SceneNames::TambolaPlay, SceneNames::TeenPattiPlay, SceneNames::TambolaDashBoard,
                           SceneNames::TeenpattiDashBoard})
    engine.scenes().Register(name, [](eng::GameObject&) {});
  engine.scenes().Alias(SceneNames::TeenPattiDashBoard, SceneNames::TeenpattiDashBoard);
  engine.scenes().Register(SceneNames::LudoDashBoard,
                           [](eng::GameObject& root) { root.AddChild("Lobby")->AddComponent<FakeLobby>(); });

  config.ServerUrl = "wss://127.0.0.1:3011/socket.io/?EIO=4&transport=websocket";
  Config_Server::Inst = &config;
  auto* app = engine.scenes().persistentRoot()->AddChild("App");
  gs = app->AddComponent<GS>();
  auto* socket = app->AddComponent<SocketIO::SocketIOComponent>();
  handler = app->AddComponent<SocketHandler>();
  handler->socket = socket;
  receiver = app->AddComponent<SocketEventReceiver>();

  auto& s = SocketEventReceiver::screens;
  s.LoadingOverlay.OpenLoadingScreen.Bind([this](const std::string& text) { calls.push_back("overlay open " + text); });
  s.LoadingOverlay.CloseLoadingScreen.Bind([this] { calls.push_back("overlay close"); });
  s.LoginProccess.SetUlt.Bind([this](const std::string& ult) { calls.push_back("ult " + ult); });

  Load(SceneNames::Splace);
  handler->Create();
  step.Advance(2.05);
  ASSERT_TRUE(link.WaitConnected());
  step.Frame();
}

void DispatchFixture::TearDown() {
  SlotTable::UnbindEveryTable();
  Config_Server::Inst = nullptr;
  eng::Log::Capture(false);
  eng::Reachability::SetMode(eng::ReachabilityMode::Auto);
}

void DispatchFixture::Load(const std::string& scene) {
  engine.scenes().LoadScene(scene);
  step.Frame();
}

const std::string& DispatchFixture::Scene() { return engine.scenes().activeSceneName(); }

void DispatchFixture::Send(const std::string& en, const Json& data) {
  link.InjectResponse(MakeEnvelope(en, data));
  step.Frame();
}

void DispatchFixture::Record(HandlerSlots::DataSlot& slot) {
  slot.Bind([this, name = std::string(slot.name())](const Json& d) { calls.push_back(name + " " + d.dump()); });
}

void DispatchFixture::Record(HandlerSlots::CallSlot& slot) {
  slot.Bind([this, name = std::string(slot.name())] { calls.push_back(name); });
}
