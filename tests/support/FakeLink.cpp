/*
 * Replaces the client's transport with one that talks to shared in-memory state instead of a
 * socket. The constructor installs a factory; each transport it makes records sent frames in the
 * state and passes injected frames to the handlers the client registered. One mutex guards the
 * state, and handlers are called after it is released, because they may call back into the
 * transport. Connect, Drop and Close keep the open flags in step and wake the threads waiting for
 * a change.
 */
#include "tests/support/FakeLink.h"

#include <condition_variable>
#include <mutex>

#include "core/SocketIOComponent.h"
#include "core/SocketIOTransport.h"

namespace {
// 4 marks an Engine.IO message and 2 a Socket.IO event; the event name is the first array element.
constexpr char kRequestPrefix[] = "42[\"req\",";
constexpr char kHeartbeat[] = "42[\"hb\",null]";
}  // namespace

// Owned jointly by the link and its transports, so a transport still held by the client stays
// usable after the FakeLink is gone.
struct FakeLink::State {
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  SocketIO::Transport::Handlers handlers;
  std::vector<std::string> frames;
  std::string url;
  bool open = false;
  bool opened = false;  // the open packet has been handed to the client
  bool refuse = false;
  bool answerHeartbeats = true;
  int opens = 0;

  // Returns a copy made under the lock. Calling a handler with the mutex held would deadlock as
  // soon as it sent a frame or closed the link.
  SocketIO::Transport::Handlers Handlers() const {
    std::lock_guard lock(mutex);
    return handlers;
  }
  void Deliver(const std::string& frame) {
    auto h = Handlers();
    if (h.onMessage) h.onMessage(frame);
  }
  // Either side ends the link; the client hears one close notification.
  void CloseLink() {
    {
      std::lock_guard lock(mutex);
      // A second close finds the link already down and returns, which keeps the notification to
      // one for each connection.
      if (!open) return;
      open = opened = false;
    }
    changed.notify_all();
    auto h = Handlers();
    if (h.onClose) h.onClose();
  }
};

class FakeLink::Transport : public SocketIO::Transport {
 public:
  explicit Transport(std::shared_ptr<State> state) : state_(std::move(state)) {}

  void SetHandlers(Handlers handlers) override {
    std::lock_guard lock(state_->mutex);
    state_->handlers = std::move(handlers);
  }

  bool Connect() override {
    int n = 0;
    bool refused;
    {
      std::lock_guard lock(state_->mutex);
      // Connecting an open link succeeds without a second open notification or a new count.
      if (state_->open) return true;
      refused = state_->refuse;
      if (!refused) {
        state_->open = true;
        n = ++state_->opens;
      }
    }
    auto h = state_->Handlers();
    if (refused) {
      if (h.onError) h.onError("connection refused");
      return false;
    }
    if (h.onOpen) h.onOpen();
    // The open packet carries a session id numbered by connection, "fake-1" for the first. The
    // ping times are in milliseconds, so ten minutes, far longer than a short test runs.
    state_->Deliver("0{\"sid\":\"fake-" + std::to_string(n) + "\",\"upgrades\":[],\"pingInterval\":600000,\"pingTimeout\":600000}");
    {
      std::lock_guard lock(state_->mutex);
      // Copies open instead of setting true, because a handler may have closed the link while the
      // packet was being delivered.
      state_->opened = state_->open;
    }
    state_->changed.notify_all();
    return true;
  }

  void Send(const std::string& text) override {
    bool answer;
    {
      std::lock_guard lock(state_->mutex);
      // Recorded before the state of the link is looked at, so frames sent while it is down are
      // kept too. A heartbeat is answered on the sender's own thread, once the lock is released.
      state_->frames.push_back(text);
      answer = state_->open && state_->answerHeartbeats && text == kHeartbeat;
    }
    if (answer) state_->Deliver("42[\"hb\"]");
  }

  void Close() override { state_->CloseLink(); }

  bool IsConnected() const override {
    std::lock_guard lock(state_->mutex);
    return state_->open;
  }

 private:
  std::shared_ptr<State> state_;
};

FakeLink::FakeLink() : state_(std::make_shared<State>()) {
  // The factory holds only a weak pointer, so it does not keep the state alive; once the state is
  // gone it returns no transport.
  std::weak_ptr<State> weak = state_;
  SocketIO::SocketIOComponent::SetTransportFactory([weak](const std::string& url) -> std::shared_ptr<SocketIO::Transport> {
    auto state = weak.lock();
    if (!state) return nullptr;
    {
      std::lock_guard lock(state->mutex);
      state->url = url;
    }
    return std::make_shared<Transport>(state);
  });
}

FakeLink::~FakeLink() { SocketIO::SocketIOComponent::SetTransportFactory(nullptr); }

std::vector<std::string> FakeLink::Frames() const {
  std::lock_guard lock(state_->mutex);
  return state_->frames;
}

// Cuts off the prefix and the closing bracket without parsing: 42["req",{"en":"X"}] yields
// {"en":"X"}, exactly as sent.
std::vector<std::string> FakeLink::Requests() const {
  const std::string prefix = kRequestPrefix;
  std::vector<std::string> out;
  for (const auto& frame : Frames())
    if (frame.size() > prefix.size() && frame.compare(0, prefix.size(), prefix) == 0 && frame.back() == ']')
      out.push_back(frame.substr(prefix.size(), frame.size() - prefix.size() - 1));
  return out;
}

std::vector<EventEnvelope> FakeLink::RequestsNamed(const std::string& en) const {
  std::vector<EventEnvelope> out;
  for (const auto& text : Requests()) {
    auto envelope = EventEnvelope::parse(text);
    if (envelope.is_object() && envelope.value("en", "") == en) out.push_back(std::move(envelope));
  }
  return out;
}

int FakeLink::HeartbeatsSent() const {
  int n = 0;
  for (const auto& frame : Frames()) n += frame == kHeartbeat ? 1 : 0;
  return n;
}

void FakeLink::ClearSent() {
  std::lock_guard lock(state_->mutex);
  state_->frames.clear();
}

void FakeLink::InjectResponse(const EventEnvelope& envelope) {
  InjectFrame("42" + EventEnvelope::array({"res", envelope}).dump());
}

void FakeLink::InjectHeartbeat() { InjectFrame("42[\"hb\"]"); }

// While the link is down the frame is dropped silently, so a test has to be connected before it
// injects.
void FakeLink::InjectFrame(const std::string& frame) {
  if (connected()) state_->Deliver(frame);
}

void FakeLink::Drop() { state_->CloseLink(); }

void FakeLink::SetAnswerHeartbeats(bool on) {
  std::lock_guard lock(state_->mutex);
  state_->answerHeartbeats = on;
}

void FakeLink::SetRefuseConnections(bool on) {
  std::lock_guard lock(state_->mutex);
  state_->refuse = on;
}

bool FakeLink::connected() const {
  std::lock_guard lock(state_->mutex);
  return state_->open;
}

// Waits for opened, not open, so success means the open packet has already been delivered. If that
// happened earlier it returns at once.
bool FakeLink::WaitConnected(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(state_->mutex);
  return state_->changed.wait_for(lock, timeout, [this] { return state_->opened; });
}

// Counts successful connects only, so one reconnect makes it 2 and refused attempts leave it
// unchanged.
int FakeLink::opens() const {
  std::lock_guard lock(state_->mutex);
  return state_->opens;
}

std::string FakeLink::url() const {
  std::lock_guard lock(state_->mutex);
  return state_->url;
}
