#pragma once
#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/EventEnvelope.h"
#include "core/SocketIOComponent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

// The link's state as the client sees it. CallRLR, SignUp and Logout are never assigned.
enum class SocketState { None = 0, Close = 1, Connecting = 2, Open = 3, Running = 4, Error = 5, CallRLR = 6, SignUp = 7, Logout = 8 };

// The client's one link to the game server: sets up and connects the Socket.IO component, sends
// every request as "req", raises every "res" envelope, runs the "hb" heartbeat and reconnects
// after a loss. App-wide, for the whole run. Its timers run in real time.
class SocketHandler : public eng::Component {
 public:
  static constexpr double kHeartbeatPeriod = 5.0;
  static constexpr int kHeartbeatMisses = 2;
  static constexpr double kReconnectCheckPeriod = 2.0;

  static inline SocketHandler* Inst = nullptr;
  // Each server envelope, on the main thread. Subscribe on the main thread.
  static inline eng::Event<const EventEnvelope&> OnSocketResponse;
  // The link opened again after a close (never on the first open), on the main thread.
  static inline eng::Event<> OnSocketOpenCustomCall;
  // Every open, the first included, on the main thread (the loading overlay clears its
  // dashboard flag on it).
  static inline eng::Event<> OnSocketOpened;

  static bool CountsAsConnected(SocketState state);

  eng::Ref<SocketIO::SocketIOComponent> socket;

  // Written by the WebSocket's threads, polled by the main thread.
  std::atomic<bool> isCanSendRLR{false};
  std::atomic<SocketState> socketState{SocketState::None};
  std::atomic<bool> isSocketClosed{false};
  std::atomic<bool> socketopen{false};
  // Main thread only.
  bool isPongReceived = false;
  int pingMissCounter = 0;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Sets up the link once the server is chosen (retried every second until online).
  void Create();
  void Init();
  void Connect();
  void CloseAndReConnectCheck();
  bool IsConnected() const { return CountsAsConnected(socketState.load()); }
  // Closes the link; only while it counts as connected.
  void Close();
  // Sends `obj` as "req". Nothing is checked or awaited: sent while the link is down, it is lost.
  void SendData(const EventEnvelope& obj);

  // Link notifications; the first three run on the WebSocket's threads.
  void TestOpen();
  void TestError(const SocketIO::SocketIOEvent& e);
  void TestClose();
  void TestResponse(const SocketIO::SocketIOEvent& e);
  void OnReceivePong();

  eng::Routine CheckPingTimeOut();
  eng::Routine CheckAndReConnectSocket();

  // How many reconnect loops were started (one at most for the run).
  int reconnectLoopsStarted() const { return reconnectLoops_; }

 private:
  // A "res" or "hb" marks a link Running only while it is open: one still queued from a link
  // that has since closed leaves Close alone, or the reconnect loop would never see it.
  void MarkRunning();
  void HandleOpen();
  void After(double seconds, std::function<void()> call);

  bool initialised_ = false;
  int reconnectLoops_ = 0;
  std::vector<std::pair<std::string, SocketIO::SocketIOComponent::HandlerId>> registered_;
};
