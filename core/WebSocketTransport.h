/*
 * Adapts one WebSocket client to the transport interface by passing each call straight on. The URL
 * is kept from construction and used at every Connect.
 */
#pragma once
#include <chrono>
#include <string>

#include "core/SocketIOTransport.h"
#include "engine/net/WebSocketClient.h"

// The Socket.IO component's link over the engine's WebSocket client (TLS verified).
class WebSocketTransport : public SocketIO::Transport {
 public:
  // Upper limit passed to the client for an attempt, since Connect blocks its caller.
  static constexpr std::chrono::milliseconds kConnectTimeout{5000};

  explicit WebSocketTransport(std::string url) : url_(std::move(url)) {}

  void SetHandlers(Handlers handlers) override;
  bool Connect() override { return client_.Connect(url_, kConnectTimeout); }
  void Send(const std::string& text) override { client_.Send(text); }
  void Close() override { client_.Close(); }
  bool WaitClosed(std::chrono::milliseconds limit) override { return client_.WaitClosed(limit); }
  bool IsConnected() const override { return client_.connected(); }

 private:
  std::string url_;
  eng::WebSocketClient client_;
};
