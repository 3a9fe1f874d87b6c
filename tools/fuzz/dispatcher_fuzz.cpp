// libFuzzer target for the event dispatcher: every event name the server may send, with fuzzed
// data, through the Socket.IO component's real receive path into the handlers that the shell and
// the games bind, with the overlay and the scenes of the whole app. Built with -DTEZRO_FUZZ=ON
// (tools/fuzz_run.sh).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "app/Install.h"
#include "core/DeploymentConfig.h"
#include "core/SceneNames.h"
#include "core/SocketIOComponent.h"
#include "core/SocketIOTransport.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"

namespace {

// The game server's side of the link: always up, and what it "sends" goes straight into the
// component's message notification, as the WebSocket's thread would hand it over.
class FuzzLink : public SocketIO::Transport {
 public:
  void SetHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
  bool Connect() override {
    up_ = true;
    Deliver(R"(0{"sid":"fuzz","upgrades":[],"pingInterval":25000,"pingTimeout":20000})");
    return true;
  }
  void Send(const std::string&) override {}
  void Close() override {}
  bool IsConnected() const override { return up_; }
  void Deliver(const std::string& frame) {
    if (handlers_.onMessage) handlers_.onMessage(frame);
  }
  bool ready() const { return static_cast<bool>(handlers_.onMessage); }

 private:
  Handlers handlers_;
  bool up_ = false;
};

// The names of the dispatcher's table, and a few it does not know.
constexpr const char* kNames[] = {
    "RJTT", "BVL", "chips", "CLAIM", "CN", "CPT", "CPTT", "DJB", "DLT", "ERROR", "FTAJ", "FTAJT", "GACM", "GAT",
    "GMDS", "GTI", "GTIT", "GTITP", "GV", "GWA", "IC", "IFPT", "JT", "JTT", "KUK", "LT", "LTT", "MP", "MUK", "NCC",
    "NU", "PACK", "PD", "PLAYTP", "PSCO", "PSCOT", "PTT", "PVT_T_R", "RC", "removeUser", "REPT", "req_respons",
    "req_sideshow_recive", "RJT_GTI", "RJTP", "RTS", "SC", "SEE_CARD", "SEMOJI", "SETTING", "SG", "SHOW", "SMIT",
    "SP", "TAD", "TADT", "timeOutuser", "turn", "TUT", "UC", "update_chips", "UTS", "WATCH", "WC", "WD", "WFP",
    "WFPP", "winner", "WINT", "close", "error", "", "unknown"};
constexpr const char* kScenes[] = {SceneNames::Splace,       SceneNames::Login,           SceneNames::GameSelection,
                                   SceneNames::LudoDashBoard, SceneNames::TambolaDashBoard, SceneNames::TeenpattiDashBoard,
                                   SceneNames::LudoPlay,      SceneNames::TambolaPlay,      SceneNames::TeenPattiPlay};

std::shared_ptr<FuzzLink> server;
eng::Engine* engine = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::SetEcho(false);
  eng::Log::SetLevel(eng::LogLevel::Error);
  eng::Reachability::SetMode(eng::ReachabilityMode::Online);
  server = std::make_shared<FuzzLink>();
  SocketIO::SocketIOComponent::SetTransportFactory(
      [](const std::string&) -> std::shared_ptr<SocketIO::Transport> { return server; });
  DeploymentConfig deployment;
  deployment.connType = ConnectionType::Websocket;
  deployment.socketUrl = "wss://127.0.0.1:1/socket.io/?EIO=4&transport=websocket";
  static eng::Engine instance(eng::EngineOptions{});
  engine = &instance;
  InstallAll(engine->scenes(), deployment);
  engine->scenes().LoadScene(SceneNames::Splace);
  // The start-up scene sets up and connects the link (0.5 s, 1 s and 1 s of real time).
  for (int i = 0; i < 2000 && !server->ready(); ++i) {
    engine->Step(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!server->ready()) {
    std::fputs("dispatcher_fuzz: the link was never set up; nothing would reach the dispatcher\n", stderr);
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string_view name = kNames[data[0] % std::size(kNames)];
  const unsigned sceneByte = data[1];
  const std::string_view payload(reinterpret_cast<const char*>(data + 2), size - 2);
  auto& scenes = engine->scenes();
  if (sceneByte < std::size(kScenes) && scenes.activeSceneName() != kScenes[sceneByte]) {
    scenes.LoadScene(kScenes[sceneByte]);
    engine->Step(1.0 / 60);
  }
  std::string frame = "42[\"res\",{\"en\":\"";
  frame.append(name).append("\",\"data\":").append(payload).append("}]");
  server->Deliver(frame);
  // Deliver it, then let routines of a few tenths of a second (scene loads, table delays) run.
  engine->Step(1.0 / 60);
  engine->Step(0.35);
  return 0;
}
