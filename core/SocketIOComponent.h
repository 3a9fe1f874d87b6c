#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/SocketIOPacket.h"
#include "core/SocketIOTransport.h"
#include "engine/scene/Component.h"

namespace SocketIO {

// The client side of Socket.IO over one WebSocket, cut down to what the game needs: no CONNECT
// packet, no answer to Engine.IO pings, no transport upgrade. While connected, its socket
// thread keeps the WebSocket up. Server events are queued on the receiving thread and handed
// to their handlers on the main thread once per frame, in arrival order; "open", "close" and
// "error" reach their handlers at once, on the WebSocket's threads: such handlers only set
// flags, and must not call On or Off.
class SocketIOComponent : public eng::Component {
 public:
  using Handler = std::function<void(const SocketIOEvent&)>;
  using HandlerId = int;
  using AckAction = std::function<void(const Json&)>;

  struct Ack {
    int packetId;
    std::chrono::system_clock::time_point time;
    AckAction action;
    std::string ToString() const;
  };

  std::string url;
  // Longest rest, in milliseconds, of the socket thread between checks while the WebSocket is
  // up; a link that ends wakes it at once.
  int reconnectDelay = 1000;
  // Milliseconds after a first failed connect attempt before the next; further failures in a
  // row back off, so a refusing server is not hammered.
  int retryDelay = 250;
  // Milliseconds a link must stay up for its loss to count as a fresh start rather than one more
  // failure in a row (repeated failures back off up to 30 s).
  int steadyLink = 10000;
  // At quit, how long the close packets may take to leave before the WebSocket is dropped.
  static constexpr std::chrono::milliseconds kQuitFlushLimit{1000};
  // Seconds after which an unanswered acknowledgement is dropped.
  float ackExpirationTime = 1800;
  // Seconds of the real clock a frame may spend handing queued events to their handlers; what
  // is left waits for the next frame, in order, so a flood cannot stall the frame rate. At
  // least one event goes each frame. Tests on a fake real clock get a whole burst in one frame.
  double deliveryBudget = 0.006;

  // What SetUpWS creates; nullptr restores the WebSocket client. Tests put a fake link here.
  static void SetTransportFactory(TransportFactory factory);

  SocketIOComponent();
  ~SocketIOComponent() override;

  void Awake() override;
  void OnDestroy() override;

  // Replaces the WebSocket with a new one for `url`.
  void SetUpWS();
  // Enters the connected state; the one socket thread is started on first use.
  void Connect();
  // Sends the disconnect packets, then leaves the connected state (the WebSocket is closed).
  void Close();
  void EmitClose();

  HandlerId On(const std::string& ev, Handler handler);
  void Off(const std::string& ev, HandlerId id);

  void Emit(const std::string& ev);
  void Emit(const std::string& ev, const Json& data);
  void Emit(const std::string& ev, AckAction action);
  void Emit(const std::string& ev, const Json& data, AckAction action);

  std::shared_ptr<Transport> socket() const { return ws_; }
  std::string sid() const;
  void SetSid(std::string sid);
  bool IsConnected() const { return connected_.load(); }
  // How many socket threads this component has started (one at most).
  int socketThreadsStarted() const { return threadsStarted_.load(); }

  // The per-frame step: queued events, acknowledgements, connect/disconnect, ack expiry.
  void FrameUpdate();

 private:
  using HandlerList = std::vector<std::shared_ptr<const Handler>>;
  struct Inbox;

  void send(const Packet& packet);
  void emitWithAck(const std::string& ev, const std::optional<Json>& data, AckAction action);
  void takeQueued();
  void deliverQueued();
  void runAcks();
  void expireOldestAck();
  void socketLoop();
  void stopSocketThread();

  Encoder encoder_;
  std::shared_ptr<Inbox> inbox_;
  std::shared_ptr<Transport> ws_;
  bool wsConnected_ = false;
  int packetId_ = 0;
  std::atomic<bool> connected_{false};
  std::atomic<int> threadsStarted_{0};

  // The socket thread sleeps on the inbox's `wake` and works with the WebSocket current at
  // Connect; the lock is `inbox_->threadMutex`.
  std::thread socketThread_;
  std::shared_ptr<Transport> threadWs_;
  bool stopping_ = false;
  int frameHook_ = 0;
  // The frame's batches, swapped out of the inbox; kept so that a quiet frame allocates nothing.
  // Events from `deliverFrom_` on are still to be delivered, in later frames.
  std::vector<SocketIOEvent> delivering_;
  std::size_t deliverFrom_ = 0;
  std::vector<Packet> answering_;
  HandlerList calling_;
};

}  // namespace SocketIO
