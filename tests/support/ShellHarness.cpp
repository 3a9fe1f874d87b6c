/*
 * Brings up a whole client in-process and has it connected by the time the constructor returns.
 * The constructor first resets process-wide state (reachability, settings, slot tables, the config
 * pointer), then builds the persistent objects, loads the first scene and lets the handler connect
 * over the fake link. The destructor clears that same global state, so two harnesses must not be
 * alive at once.
 */
#include "tests/support/ShellHarness.h"

#include <gtest/gtest.h>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SocketEventManager.h"
#include "core/SocketEventReceiver.h"
#include "core/SocketHandler.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/scene/FindTarget.h"
#include "engine/ui/EventSystem.h"
#include "shell/ShellInstall.h"
#include "shell/loading/LoadingOverlayView.h"
#include "shell/sound/SoundObjects.h"

ShellHarness::ShellHarness(eng::EngineOptions options) : engine(std::move(options)) {
  eng::Reachability::SetMode(eng::ReachabilityMode::Online);
  eng::Settings::DeleteAll();
  SlotTable::UnbindEveryTable();
  shell::BindSlots();
  for (const char* name : {SceneNames::Splace, SceneNames::Login, SceneNames::GameSelection, SceneNames::LudoDashBoard,
                           SceneNames::LudoPlay, SceneNames::TambolaDashBoard, SceneNames::TambolaPlay,
                           SceneNames::TeenpattiDashBoard, SceneNames::TeenPattiPlay})
    engine.scenes().Register(name, [](eng::GameObject&) {});
  // The two names differ only in the case of one letter; the alias lets both reach the scene
  // registered above.
  engine.scenes().Alias(SceneNames::TeenPattiDashBoard, SceneNames::TeenpattiDashBoard);

  config.ServerUrl = "wss://127.0.0.1:3011/socket.io/?EIO=4&transport=websocket";
  // This points at a member, so the destructor sets it back to null before `config` goes.
  Config_Server::Inst = &config;
  app = engine.scenes().persistentRoot()->AddChild("App");
  app->rect().Fill();
  gs = app->AddComponent<GS>();
  auto* socket = app->AddComponent<SocketIO::SocketIOComponent>();
  handler = app->AddComponent<SocketHandler>();
  handler->socket = socket;
  requests = app->AddComponent<SocketEventManager>();
  receiver = app->AddComponent<SocketEventReceiver>();
  AddSoundObjects(*app);
  AddLoadingOverlay(*app);

  Load(SceneNames::Splace);
  handler->Create();
  Advance(2.1);
  // A failure here is recorded but does not end the constructor, so the test body still runs.
  EXPECT_TRUE(link.WaitConnected());
  Frame();
  // Drops what connecting put on the link, so Requests() starts empty for the test.
  link.ClearSent();
}

ShellHarness::~ShellHarness() {
  SlotTable::UnbindEveryTable();
  Config_Server::Inst = nullptr;
  eng::Settings::DeleteAll();
  eng::Reachability::SetMode(eng::ReachabilityMode::Auto);
}

void ShellHarness::Load(const std::string& scene) {
  engine.scenes().LoadScene(scene);
  Frame();
  Frame();
}

const std::string& ShellHarness::Scene() { return engine.scenes().activeSceneName(); }

bool ShellHarness::Tap(const std::string& target) {
  auto* object = eng::FindTarget(engine.scenes(), target);
  return object && engine.events().Tap(object, engine.roots());
}
