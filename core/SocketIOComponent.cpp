#include "core/SocketIOComponent.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <map>
#include <mutex>
#include <vector>

#include "core/RetryBackoff.h"
#include "core/WebSocketTransport.h"
#include "engine/Engine.h"
#include "engine/platform/FreeMemory.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace SocketIO {

namespace {

constexpr std::size_t kLoggedFrameChars = 200;
// Queue room kept between frames; more than this, left by a flood, is given back.
constexpr std::size_t kKeptQueueRoom = 1024;
// Bytes of frames received after which, at the next frame with nothing to hand over, the freed
// memory goes back to the system: the allocator would keep a burst's room for good.
constexpr std::size_t kReleaseAfterBytes = 1024 * 1024;

TransportFactory& transportFactory() {
  static TransportFactory factory;
  return factory;
}

// The component's own notifications of the link's state. Socket.IO reserves these names; a
// server event by one of them would be taken for the link going up or down.
bool isNotificationName(std::string_view name) {
  return name == "open" || name == "close" || name == "error" || name == "connect" || name == "disconnect";
}

std::string clipped(std::string_view text) {
  if (text.size() <= kLoggedFrameChars) return std::string(text);
  return std::string(text.substr(0, kLoggedFrameChars)) + "...";
}

void callLogged(const SocketIOComponent::Handler& handler, const SocketIOEvent& event) {
  try {
    handler(event);
  } catch (const std::exception& e) {
    eng::LogError(std::string("____exxx__________") + e.what());
  } catch (...) {
    eng::LogError("____exxx__________unknown failure");
  }
}

}  // namespace

// What the WebSocket's threads share with the main thread. The WebSocket holds it weakly, so a
// late notification after the component is gone finds nothing to call.
struct SocketIOComponent::Inbox {
  Decoder decoder;
  Parser parser;
  // Set as the component stops: frames still arriving are not parsed, so the quit never waits
  // behind a large one.
  std::atomic<bool> closing{false};

  std::mutex handlersLock;
  // Each handler is shared, so that taking an event's handlers out of the lock copies no closure.
  std::map<std::string, std::vector<std::pair<HandlerId, std::shared_ptr<const Handler>>>, std::less<>> handlers;
  HandlerId lastHandlerId = 0;

  std::mutex eventQueueLock;
  std::vector<SocketIOEvent> eventQueue;

  std::mutex ackQueueLock;
  std::deque<Ack> ackList;
  std::vector<Packet> ackQueue;

  mutable std::mutex sidLock;
  std::string sid;

  // The socket thread's rest: it wakes for a state change or for a link that ended.
  std::mutex threadMutex;
  std::condition_variable wake;
  bool linkEnded = false;

  void LinkEnded() {
    std::lock_guard lock(threadMutex);
    linkEnded = true;
    wake.notify_all();
  }

  // The handlers of an event, copied into `list` (a list kept from frame to frame) so that they
  // run without the lock.
  const HandlerList& HandlersOf(const std::string& name, HandlerList& list) {
    std::lock_guard lock(handlersLock);
    list.clear();
    if (auto it = handlers.find(name); it != handlers.end())
      for (auto& entry : it->second) list.push_back(entry.second);
    return list;
  }

  // "open", "close" and "error" go to their handlers on the calling thread. The lock is held
  // so that a component being destroyed waits for a handler already running.
  void DeliverNow(const std::string& name) {
    std::lock_guard lock(handlersLock);
    auto it = handlers.find(name);
    if (it == handlers.end()) return;
    SocketIOEvent event{name, std::nullopt};
    for (auto& entry : it->second) callLogged(*entry.second, event);
  }

  // `link` is the WebSocket the frame came on.
  // Bytes received since the freed memory was last handed back.
  std::atomic<std::size_t> receivedBytes{0};

  void Receive(const std::string& frame, const std::weak_ptr<Transport>& link) {
    if (closing) return;
    receivedBytes += frame.size();
    Packet packet;
    try {
      packet = decoder.Decode(frame);
    } catch (const SocketIOException& e) {
      eng::LogError(clipped(e.what()));
      return;
    }
    switch (packet.enginePacketType) {
      case EnginePacketType::OPEN: Opened(packet); break;
      case EnginePacketType::CLOSE: ClosedByServer(link); break;
      case EnginePacketType::MESSAGE: Message(std::move(packet)); break;
      default: break;  // pings are never answered; the app runs its own heartbeat
    }
  }

  void Opened(const Packet& packet) {
    std::string id;
    if (packet.json && packet.json->is_object() && packet.json->contains("sid") && (*packet.json)["sid"].is_string())
      id = (*packet.json)["sid"].get<std::string>();
    else
      eng::LogWarning("Engine.IO open packet without a session id");
    {
      std::lock_guard lock(sidLock);
      sid = id;
    }
    DeliverNow("open");
  }

  // The server ends the session: the WebSocket is closed for real, and its close notification
  // tells the handlers, so the socket thread reconnects as after any other loss.
  static void ClosedByServer(const std::weak_ptr<Transport>& link) {
    eng::LogInfo("Engine.IO close from the server");
    if (auto ws = link.lock()) ws->Close();
  }

  void Message(Packet packet) {
    if (!packet.json) return;
    if (packet.socketPacketType == SocketPacketType::ACK) {
      std::lock_guard lock(ackQueueLock);
      bool awaited = std::any_of(ackList.begin(), ackList.end(), [&](const Ack& a) { return a.packetId == packet.id; });
      if (awaited) ackQueue.push_back(std::move(packet));
      return;
    }
    if (packet.socketPacketType != SocketPacketType::EVENT) return;
    try {
      SocketIOEvent event = parser.ToEvent(std::move(packet));
      if (isNotificationName(event.name)) {
        eng::LogWarning("server event named like a link notification, dropped: " + event.name);
        return;
      }
      std::lock_guard lock(eventQueueLock);
      eventQueue.push_back(std::move(event));
    } catch (const SocketIOException& e) {
      eng::LogError(e.what());
    }
  }
};

std::string SocketIOComponent::Ack::ToString() const {
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
  return "[Ack: packetId=" + std::to_string(packetId) + ", time=" + std::to_string(secs) +
         ", action=" + (action ? "set" : "none") + "]";
}

void SocketIOComponent::SetTransportFactory(TransportFactory factory) { transportFactory() = std::move(factory); }

SocketIOComponent::SocketIOComponent() : inbox_(std::make_shared<Inbox>()) {}

SocketIOComponent::~SocketIOComponent() { stopSocketThread(); }

void SocketIOComponent::Awake() {
  if (eng::Engine::Exists())
    frameHook_ = eng::Engine::Get().beforeUpdate.Subscribe([this] {
      if (isActiveAndEnabled()) FrameUpdate();
    });
}

void SocketIOComponent::OnDestroy() {
  if (eng::Engine::Exists()) eng::Engine::Get().beforeUpdate.Unsubscribe(frameHook_);
  bool wasConnected = ws_ && connected_;
  if (wasConnected) EmitClose();
  stopSocketThread();
  // The close packets are still queued on the WebSocket; destroying it now would cut them off.
  if (wasConnected && !ws_->WaitClosed(kQuitFlushLimit)) eng::LogWarning("the link did not close in time at quit");
  std::lock_guard lock(inbox_->handlersLock);
  inbox_->handlers.clear();
}

void SocketIOComponent::SetUpWS() {
  auto& factory = transportFactory();
  ws_ = factory ? factory(url) : std::make_shared<WebSocketTransport>(url);
  if (!ws_) return;
  std::weak_ptr<Inbox> inbox = inbox_;
  Transport::Handlers handlers;
  handlers.onOpen = [] {};
  handlers.onMessage = [inbox, link = std::weak_ptr<Transport>(ws_)](const std::string& text) {
    if (auto in = inbox.lock()) in->Receive(text, link);
  };
  handlers.onError = [inbox](const std::string& error) {
    eng::LogError("WebSocket error: " + error);
    if (auto in = inbox.lock()) {
      in->DeliverNow("error");
      in->LinkEnded();
    }
  };
  handlers.onClose = [inbox] {
    if (auto in = inbox.lock()) {
      in->DeliverNow("close");
      in->LinkEnded();
    }
  };
  ws_->SetHandlers(std::move(handlers));
}

void SocketIOComponent::Connect() {
  std::lock_guard lock(inbox_->threadMutex);
  connected_ = true;
  threadWs_ = ws_;
  if (!socketThread_.joinable() && !stopping_) {
    ++threadsStarted_;
    socketThread_ = std::thread([this] { socketLoop(); });
  }
  inbox_->wake.notify_all();
}

void SocketIOComponent::Close() {
  EmitClose();
  std::lock_guard lock(inbox_->threadMutex);
  connected_ = false;
  inbox_->wake.notify_all();
}

// One thread for the component's life: it keeps the WebSocket up while connected, closes it
// when the connected state is left, and then sleeps until the next Connect.
void SocketIOComponent::socketLoop() {
  std::unique_lock lock(inbox_->threadMutex);
  auto& wake = inbox_->wake;
  using Clock = std::chrono::steady_clock;
  RetryBackoff backoff;
  std::optional<Clock::time_point> upSince;
  bool closed = true;
  while (!stopping_) {
    auto ws = threadWs_;
    if (!connected_ || !ws) {
      if (!closed && ws) {
        lock.unlock();
        ws->Close();
        lock.lock();
      }
      closed = true;
      upSince.reset();  // closed on purpose, not lost
      wake.wait(lock, [this] { return stopping_ || (connected_ && threadWs_); });
      continue;
    }
    closed = false;
    inbox_->linkEnded = false;
    lock.unlock();
    auto pause = std::chrono::milliseconds(reconnectDelay);
    bool up = ws->IsConnected();
    if (!up) {
      if (upSince) {
        // The link this thread opened has gone. A server that keeps closing at once gets
        // longer and longer waits; one that kept it up for a while gets a quick retry.
        if (Clock::now() - *upSince >= std::chrono::milliseconds(steadyLink)) backoff.Reset();
        upSince.reset();
        pause = backoff.NextDelay(std::chrono::milliseconds(0));
      } else if (ws->Connect()) {
        upSince = Clock::now();
        up = true;
      } else {
        pause = backoff.NextDelay(std::chrono::milliseconds(retryDelay));
      }
    }
    lock.lock();
    wake.wait_for(lock, pause,
                  [this, up] { return stopping_ || !connected_ || (up && inbox_->linkEnded); });
  }
}

void SocketIOComponent::stopSocketThread() {
  inbox_->closing = true;
  {
    std::lock_guard lock(inbox_->threadMutex);
    stopping_ = true;
    connected_ = false;
    inbox_->wake.notify_all();
  }
  if (!socketThread_.joinable()) return;
  // A connect in progress is cut short so the thread can be joined.
  if (threadWs_) threadWs_->Close();
  socketThread_.join();
}

void SocketIOComponent::EmitClose() {
  send(Packet(EnginePacketType::MESSAGE, SocketPacketType::DISCONNECT, nullptr));
  send(Packet(EnginePacketType::CLOSE));
}

SocketIOComponent::HandlerId SocketIOComponent::On(const std::string& ev, Handler handler) {
  std::lock_guard lock(inbox_->handlersLock);
  HandlerId id = ++inbox_->lastHandlerId;
  inbox_->handlers[ev].emplace_back(id, std::make_shared<const Handler>(std::move(handler)));
  return id;
}

void SocketIOComponent::Off(const std::string& ev, HandlerId id) {
  std::lock_guard lock(inbox_->handlersLock);
  auto it = inbox_->handlers.find(ev);
  if (it == inbox_->handlers.end()) return;
  auto& list = it->second;
  auto found = std::find_if(list.begin(), list.end(), [id](const auto& entry) { return entry.first == id; });
  if (found != list.end()) list.erase(found);
  if (list.empty()) inbox_->handlers.erase(it);
}

void SocketIOComponent::Emit(const std::string& ev) {
  send(Packet(EnginePacketType::MESSAGE, SocketPacketType::EVENT, Json::array({ev})));
}

void SocketIOComponent::Emit(const std::string& ev, const Json& data) {
  send(Packet(EnginePacketType::MESSAGE, SocketPacketType::EVENT, Json::array({ev, data})));
}

void SocketIOComponent::Emit(const std::string& ev, AckAction action) { emitWithAck(ev, std::nullopt, std::move(action)); }

void SocketIOComponent::Emit(const std::string& ev, const Json& data, AckAction action) {
  emitWithAck(ev, data, std::move(action));
}

void SocketIOComponent::emitWithAck(const std::string& ev, const std::optional<Json>& data, AckAction action) {
  Packet packet(EnginePacketType::MESSAGE, SocketPacketType::EVENT, data ? Json::array({ev, *data}) : Json::array({ev}));
  packet.id = ++packetId_;
  {
    std::lock_guard lock(inbox_->ackQueueLock);
    inbox_->ackList.push_back({packetId_, std::chrono::system_clock::now(), std::move(action)});
  }
  send(packet);
}

// What is sent while the WebSocket is down, or before there is one, is lost, as on any link
// without a send queue; the caller is not told.
void SocketIOComponent::send(const Packet& packet) {
  if (!ws_) {
    eng::LogError("Socket.IO send before the WebSocket is set up, dropped");
    return;
  }
  try {
    ws_->Send(encoder_.Encode(packet));
  } catch (const std::exception& e) {
    eng::LogError(e.what());
  }
}

std::string SocketIOComponent::sid() const {
  std::lock_guard lock(inbox_->sidLock);
  return inbox_->sid;
}

void SocketIOComponent::SetSid(std::string sid) {
  std::lock_guard lock(inbox_->sidLock);
  inbox_->sid = std::move(sid);
}

void SocketIOComponent::FrameUpdate() {
  if (!ws_) return;
  takeQueued();
  deliverQueued();
  runAcks();

  bool now = ws_->IsConnected();
  if (now != wsConnected_) {
    wsConnected_ = now;
    for (const auto& handler : inbox_->HandlersOf(now ? "connect" : "disconnect", calling_))
      callLogged(*handler, SocketIOEvent{now ? "connect" : "disconnect", std::nullopt});
  }
  expireOldestAck();
}

// What arrived since the last frame goes behind what that frame left undelivered.
void SocketIOComponent::takeQueued() {
  std::lock_guard lock(inbox_->eventQueueLock);
  if (deliverFrom_ == delivering_.size()) {
    delivering_.clear();
    deliverFrom_ = 0;
    // After a flood the room goes back; an ordinary burst keeps it, so a quiet frame allocates nothing.
    if (delivering_.capacity() > kKeptQueueRoom) std::vector<SocketIOEvent>().swap(delivering_);
    delivering_.swap(inbox_->eventQueue);
    return;
  }
  // The delivered front is dropped once it is the larger part, so each event moves a bounded
  // number of times however long the backlog lasts.
  if (deliverFrom_ > delivering_.size() / 2) {
    delivering_.erase(delivering_.begin(), delivering_.begin() + static_cast<std::ptrdiff_t>(deliverFrom_));
    deliverFrom_ = 0;
  }
  std::move(inbox_->eventQueue.begin(), inbox_->eventQueue.end(), std::back_inserter(delivering_));
  inbox_->eventQueue.clear();
}

// Events behind a scene load wait for the next frame, whose first step starts the new screen:
// an event for that screen is delivered to it rather than dropped. A load is applied in the
// frame it is asked for, so an event is held one frame for each load ahead of it.
void SocketIOComponent::deliverQueued() {
  if (!eng::Engine::Exists()) return;  // events wait for the engine that owns the frame
  const auto& scenes = eng::Engine::Get().scenes();
  const double start = eng::Time::realtime();
  // The first quiet frame after a large burst: its events, and what they made, are gone by now.
  if (deliverFrom_ == delivering_.size() && inbox_->receivedBytes >= kReleaseAfterBytes) {
    inbox_->receivedBytes = 0;
    eng::FreeMemory::Release();
  }
  bool first = true;
  while (deliverFrom_ < delivering_.size() && !scenes.loadPending()) {
    if (!first && eng::Time::realtime() - start >= deliveryBudget) break;
    first = false;
    SocketIOEvent event = std::move(delivering_[deliverFrom_++]);
    for (const auto& handler : inbox_->HandlersOf(event.name, calling_)) callLogged(*handler, event);
  }
}

void SocketIOComponent::runAcks() {
  {
    std::lock_guard lock(inbox_->ackQueueLock);
    answering_.swap(inbox_->ackQueue);
  }
  for (const auto& packet : answering_) {
    AckAction action;
    {
      std::lock_guard lock(inbox_->ackQueueLock);
      auto& list = inbox_->ackList;
      auto it = std::find_if(list.begin(), list.end(), [&](const Ack& a) { return a.packetId == packet.id; });
      if (it == list.end()) continue;
      action = std::move(it->action);
      list.erase(it);
    }
    if (!action) continue;
    try {
      action(*packet.json);
    } catch (const std::exception& e) {
      eng::LogError(std::string("____exxx__________") + e.what());
    }
  }
  answering_.clear();
}

void SocketIOComponent::expireOldestAck() {
  std::lock_guard lock(inbox_->ackQueueLock);
  auto& list = inbox_->ackList;
  if (list.empty()) return;
  auto age = std::chrono::duration<double>(std::chrono::system_clock::now() - list.front().time).count();
  if (age >= ackExpirationTime) list.pop_front();
}

}  // namespace SocketIO
