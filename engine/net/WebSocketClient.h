#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace eng {

// A WebSocket client (ws:// and wss://, text frames) with its own I/O thread.
//
// Notifications run on the I/O thread; set them before the first Connect:
//   onOpen     the handshake is done (before Connect returns true)
//   onMessage  one text message, in arrival order (binary ones are skipped; one over 16 MiB
//              breaks the link)
//   onError    a reason: a failed Connect, or a link that broke while open
//   onClose    exactly once for each connection that opened, however it ended (after its
//              onError if it broke). A connection that never opened gets onError only.
// Destroying the client (even from one of its own notifications) drops the link at once and
// calls nothing more.
//
// TLS always verifies the chain and the host name or IP address (SNI for host names), with the
// system CAs or the CA file set through eng::TlsConfig.
class WebSocketClient {
 public:
  WebSocketClient();
  ~WebSocketClient();
  WebSocketClient(const WebSocketClient&) = delete;
  WebSocketClient& operator=(const WebSocketClient&) = delete;

  std::function<void()> onOpen;
  std::function<void(std::string)> onMessage;
  std::function<void(std::string)> onError;
  std::function<void()> onClose;

  // Blocks until open or failed, at most `timeout` for resolve, TCP, TLS and the upgrade; a
  // failure is logged and given to onError. Waits for a closing connection to end first. Called
  // while a connection is open, or on the I/O thread, it only logs and returns false.
  bool Connect(const std::string& url, std::chrono::milliseconds timeout);
  // Any thread. Queued, written one frame at a time in order; dropped when not open.
  void Send(std::string text);
  // Any thread, does not block. Writes what is queued, then the WebSocket close, then closes
  // the socket; onClose follows.
  void Close();
  // Waits up to `timeout` for the latest connection to end, so what Close writes is not cut off
  // by destroying the client; true when it has ended (or there was none). Not on the I/O thread.
  bool WaitClosed(std::chrono::milliseconds timeout) const;
  bool connected() const { return connected_.load(); }

 private:
  class Session;
  struct Io;

  bool onIoThread() const;
  std::shared_ptr<Session> current() const;

  // Shared with the I/O thread, which outlives a client destroyed from its own notification.
  std::shared_ptr<Io> io_;
  mutable std::mutex sessionMutex_;
  std::shared_ptr<Session> session_;  // the latest connection
  std::atomic<bool> connected_{false};
};

}  // namespace eng
