#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace SocketIO {

// The WebSocket under the Socket.IO component. Notifications arrive on the transport's own
// threads; Send may be called from any thread.
class Transport {
 public:
  struct Handlers {
    std::function<void()> onOpen;
    std::function<void(const std::string& text)> onMessage;
    std::function<void(const std::string& error)> onError;
    std::function<void()> onClose;
  };

  virtual ~Transport() = default;
  // Set once, before the first Connect.
  virtual void SetHandlers(Handlers handlers) = 0;
  // Blocks until the link is open (true) or the attempt failed (false).
  virtual bool Connect() = 0;
  virtual void Send(const std::string& text) = 0;
  // Does not block: what was sent before is written first, then the link closes.
  virtual void Close() = 0;
  // Waits up to `limit` for a Close to have finished; true when it has (or nothing was open).
  virtual bool WaitClosed(std::chrono::milliseconds /*limit*/) { return true; }
  virtual bool IsConnected() const = 0;
};

using TransportFactory = std::function<std::shared_ptr<Transport>(const std::string& url)>;

}  // namespace SocketIO
