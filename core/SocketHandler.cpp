/*
 * Drives the link's life on top of the Socket.IO component: Create prepares the WebSocket, Init
 * registers the handlers and starts the routines, and Connect asks for the link, each a second
 * after the one before. Open, error and close notifications arrive on other threads and only set
 * atomics; Update and the routines pick these up on the main thread. Incoming "res" envelopes go
 * out through OnSocketResponse, and requests leave through SendData. A missed heartbeat ends in
 * Close, whose notification feeds the same reconnect loop as any other loss.
 */
#include "core/SocketHandler.h"

#include <chrono>
#include <ctime>

#include "core/Config_Server.h"
#include "core/LogMask.h"
#include "core/NetworkCheck.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace {

std::string localTime() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%d-%m-%Y %H:%M:%S", &tm);
  return text;
}

// The callable is taken by value so that the coroutine frame owns it across the wait; a reference
// could dangle by the time it is called.
eng::Routine CallAfterRealtime(double seconds, std::function<void()> call) {
  co_await eng::WaitForSecondsRealtime(seconds);
  call();
}

// Scenes where a reopen leaves the pause flag alone: the player is not at a table.
bool outsideTables(const std::string& scene) {
  return scene == SceneNames::Splace || scene == SceneNames::Login || scene == SceneNames::GameSelection;
}

// Without a Config_Server instance, reconnecting is not paused.
bool reconnectPaused() { return Config_Server::Inst && Config_Server::Inst->_serverConfig.m_Mode; }

}  // namespace

// Connecting is left out on purpose: the reconnect loop sets it just before calling Connect, which
// would otherwise return at once.
bool SocketHandler::CountsAsConnected(SocketState state) {
  return state == SocketState::Open || state == SocketState::Running || state == SocketState::SignUp;
}

void SocketHandler::Awake() {
  Inst = this;
  isCanSendRLR = false;
  socketState = SocketState::None;
}

// The WebSocket's threads must find no handler of this object once it is gone.
void SocketHandler::OnDestroy() {
  // A later instance may have taken Inst over in its Awake, so it is cleared only while it still
  // points here.
  if (Inst == this) Inst = nullptr;
  if (auto* sock = socket.get())
    for (const auto& [ev, id] : registered_) sock->Off(ev, id);
}

void SocketHandler::After(double seconds, std::function<void()> call) {
  StartCoroutine(CallAfterRealtime(seconds, std::move(call)));
}

void SocketHandler::Create() {
  eng::LogInfo("Create method invok function...>>>>>>>>>>");
  if (!NetworkCheck::IsInternetConnection()) {
    After(1, [this] { Create(); });
    return;
  }
  auto* sock = socket.get();
  if (!sock || !Config_Server::Inst) {
    eng::LogError("socket link cannot be created: no Socket.IO component or server selection");
    return;
  }
  // None lets the coming Connect pass its guard, and a reconnect loop already running ignores it,
  // so the loop does not interfere during the setup delay.
  socketState = SocketState::None;
  // SetUpWS builds the WebSocket from this url, so it has to be set first.
  sock->url = Config_Server::Inst->ServerUrl;
  sock->SetUpWS();
  After(1, [this] { Init(); });
}

void SocketHandler::Init() {
  auto* sock = socket.get();
  if (!sock) return;
  if (initialised_) {
    // A second Create replaced the WebSocket; handlers and routines are already in place.
    After(1, [this] { Connect(); });
    return;
  }
  initialised_ = true;
  auto on = [&](const std::string& ev, SocketIO::SocketIOComponent::Handler handler) {
    // The ids are kept because Off needs both the event name and the id to remove a handler.
    registered_.emplace_back(ev, sock->On(ev, std::move(handler)));
  };
  on("open", [this](const SocketIO::SocketIOEvent&) { TestOpen(); });
  on("error", [this](const SocketIO::SocketIOEvent& e) { TestError(e); });
  on("close", [this](const SocketIO::SocketIOEvent&) { TestClose(); });
  on("res", [this](const SocketIO::SocketIOEvent& e) { TestResponse(e); });
  on("hb", [this](const SocketIO::SocketIOEvent&) { OnReceivePong(); });
  StartCoroutine(CheckPingTimeOut());
  After(1, [this] { Connect(); });
  // The object is passed as a parameter, not captured: parameters are copied into the coroutine
  // frame, while captures would die with this temporary lambda at the first wait.
  StartCoroutine([](SocketHandler* self) -> eng::Routine {
    co_await eng::WaitForSecondsRealtime(1);
    for (;;) {
      self->CloseAndReConnectCheck();
      co_await eng::WaitForSecondsRealtime(kReconnectCheckPeriod);
    }
  }(this));
}

void SocketHandler::Connect() {
  if (IsConnected()) return;
  auto* sock = socket.get();
  if (!sock) return;
  eng::LogInfo("Socket connect >>>>>>>>");
  // This returns without waiting for the link: it only wakes the component's socket thread, and
  // success shows up later through TestOpen.
  sock->Connect();
}

void SocketHandler::CloseAndReConnectCheck() {
  // Reading and clearing in one step keeps a close that lands in between from being lost. Later
  // closes only clear the flag, since the loop started by the first one never ends.
  if (!isSocketClosed.exchange(false)) return;
  if (reconnectLoops_ > 0) return;
  ++reconnectLoops_;
  StartCoroutine(CheckAndReConnectSocket());
}

void SocketHandler::Close() {
  if (!IsConnected()) return;
  auto* sock = socket.get();
  if (!sock) return;
  // The state is not changed here; TestClose sets it once the WebSocket reports the close, and the
  // reconnect loop acts only after that.
  sock->SetSid("");
  sock->Close();
}

void SocketHandler::SendData(const EventEnvelope& obj) {
  eng::LogDebug("Send evt >>>>");
  eng::LogInfo("<color=blue>SEND : </color> : " + LogMask::Text(obj) + "Time => " + localTime());
  auto* sock = socket.get();
  if (!sock) {
    eng::LogError("request dropped, no Socket.IO component: " + LogMask::Text(obj));
    return;
  }
  sock->Emit("req", obj);
}

void SocketHandler::TestOpen() {
  eng::LogInfo("socket open");
  // The state first: the main thread raises the reopen event on the flag and expects the link
  // to count as connected by then.
  socketState = SocketState::Open;
  socketopen = true;
}

void SocketHandler::TestError(const SocketIO::SocketIOEvent& e) {
  eng::LogError("socket error___________" + e.ToString());
  socketState = SocketState::Error;
}

void SocketHandler::TestClose() {
  eng::LogInfo("socket close");
  // The main thread may see this flag before the state below changes; the reconnect loop then
  // finds the old state, waits a second and looks again.
  isSocketClosed = true;
  isCanSendRLR = true;
  socketState = SocketState::Close;
}

void SocketHandler::MarkRunning() {
  auto open = SocketState::Open;
  // The swap happens only from Open, so Close, Error and Connecting stay as they are.
  socketState.compare_exchange_strong(open, SocketState::Running);
}

void SocketHandler::TestResponse(const SocketIO::SocketIOEvent& e) {
  MarkRunning();
  // The component catches and logs this, so only the one event is lost.
  if (!e.data) throw SocketIO::SocketIOException("\"res\" without an envelope");
  const EventEnvelope& envelope = *e.data;
  eng::LogInfo("<color=blue>RECEIVE : </color>" + LogMask::Text(envelope));
  OnSocketResponse.Raise(envelope);
}

void SocketHandler::OnReceivePong() {
  isPongReceived = true;
  MarkRunning();
}

eng::Routine SocketHandler::CheckPingTimeOut() {
  eng::LogDebug("<b>HB emit >SECCCC>>></b>");
  co_await eng::WaitForSecondsRealtime(kHeartbeatPeriod);
  eng::LogDebug("<b>HB emit >SECCCC>>>::::::::::::::::::::::::::::::</b>");
  for (;;) {
    auto* sock = socket.get();
    // The component leaves its connected state at once on Close; the state follows later.
    if (!IsConnected() || !sock || !sock->IsConnected()) {
      co_await eng::WaitForSecondsRealtime(1);
      continue;
    }
    // Cleared before sending, so that only a pong arriving within the coming period counts.
    isPongReceived = false;
    sock->Emit("hb", SocketIO::Json(nullptr));
    co_await eng::WaitForSecondsRealtime(kHeartbeatPeriod);
    if (isPongReceived) {
      pingMissCounter = 0;
      continue;
    }
    ++pingMissCounter;
    eng::LogWarning("<Color=red>Ping server call missing>></Color>" + std::to_string(pingMissCounter));
    // With a period of 5 s and a limit of 2, two silent beats in a row close the link about 10 s
    // after the first unanswered one; a pong in between resets the count.
    if (pingMissCounter >= kHeartbeatMisses) {
      pingMissCounter = 0;
      Close();
    }
  }
}

eng::Routine SocketHandler::CheckAndReConnectSocket() {
  for (;;) {
    SocketState state = socketState.load();
    if (state != SocketState::Close && state != SocketState::Error) {
      co_await eng::WaitForSecondsRealtime(1);
      continue;
    }
    if (reconnectPaused()) {
      co_await eng::WaitForSecondsRealtime(1);
      continue;
    }
    co_await eng::WaitForSecondsRealtime(0.5);
    if (NetworkCheck::IsInternetConnection()) {
      // An error alone does not set this flag, so it is set here, before connecting, for the next
      // open to count as a reopen.
      isCanSendRLR = true;
      eng::LogInfo("Chack and reconnect socket >>>>>>>>>>>");
      // Only from Close or Error: an open that came in meanwhile must not be overwritten.
      SocketState expected = socketState.load();
      bool down = expected == SocketState::Close || expected == SocketState::Error;
      if (down && socketState.compare_exchange_strong(expected, SocketState::Connecting)) Connect();
    }
    // While offline the state stays down, so the next try comes about 2.5 s later: this wait plus
    // the half second above.
    co_await eng::WaitForSecondsRealtime(2);
  }
}

void SocketHandler::Update() {
  // Several opens between two frames are handled as one.
  if (!socketopen.exchange(false)) return;
  HandleOpen();
}

void SocketHandler::HandleOpen() {
  if (isCanSendRLR) {
    eng::LogInfo("IsCanRLR >>>>>>>>True");
    std::string scene = eng::Engine::Get().scenes().activeSceneName();
    if (!outsideTables(scene)) {
      std::string paused = eng::Settings::GetString(SettingsKeys::APP_PAUSE);
      eng::LogInfo(
          "<color=yellow>When socket close due to internet or server restart>>____________________________3___________></color>" +
          paused);
      if (paused == SettingsKeys::PausedYes) eng::Settings::SetString(SettingsKeys::APP_PAUSE, SettingsKeys::PausedNo);
    }
    // Cleared before the event is raised, so a close arriving while subscribers run can set it
    // again without being overwritten.
    isCanSendRLR = false;
    OnSocketOpenCustomCall.Raise();
  }
  OnSocketOpened.Raise();
}
