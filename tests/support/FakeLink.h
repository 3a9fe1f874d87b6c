#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/EventEnvelope.h"

// An in-process stand-in for the game server's WebSocket. While it lives, every Socket.IO
// component that sets up its WebSocket gets this link instead. It records every frame the
// client sends, and what it injects travels the client's real receive path: decoded and
// queued as if on the WebSocket's thread, handed to the handlers by the next frame.
class FakeLink {
 public:
  FakeLink();
  ~FakeLink();
  FakeLink(const FakeLink&) = delete;
  FakeLink& operator=(const FakeLink&) = delete;

  // What the client sent, in order (frames sent while the link was down included).
  std::vector<std::string> Frames() const;
  // The envelope of every "req", as its exact JSON text on the wire.
  std::vector<std::string> Requests() const;
  // Parsed envelopes of every "req" whose "en" is `en`.
  std::vector<EventEnvelope> RequestsNamed(const std::string& en) const;
  int HeartbeatsSent() const;
  void ClearSent();

  // Server side.
  void InjectResponse(const EventEnvelope& envelope);  // 42["res",envelope]
  void InjectHeartbeat();                              // 42["hb"]
  void InjectFrame(const std::string& frame);          // any raw text frame
  // The server drops the link: the client gets its close notification.
  void Drop();
  // Answer every "hb" the client sends (on by default).
  void SetAnswerHeartbeats(bool on);
  // Fail every connect attempt (with an error notification) while set.
  void SetRefuseConnections(bool on);

  bool connected() const;
  // Blocks until the client's socket thread has opened the link (or the time is up).
  bool WaitConnected(std::chrono::milliseconds timeout = std::chrono::seconds(2)) const;
  int opens() const;
  std::string url() const;

 private:
  struct State;
  class Transport;
  std::shared_ptr<State> state_;
};
