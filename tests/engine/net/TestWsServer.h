#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A WebSocket echo server on 127.0.0.1 and a free port, on its own thread, for the client tests.
// With a certificate it speaks wss, without one ws.
class TestWsServer {
 public:
  struct Options {
    std::string certFile;  // empty: plain ws
    std::string keyFile;
  };
  struct State;  // opaque; public for the server's own coroutines
  explicit TestWsServer(Options options);
  ~TestWsServer();

  std::uint16_t port() const;
  // Every text message received, in order, over all connections.
  std::vector<std::string> received() const;
  int connections() const;            // upgrades accepted
  int cleanCloses() const;            // links the client closed with a close frame
  std::string lastTarget() const;     // request target of the last upgrade
  std::string lastServerName() const; // SNI of the last TLS handshake, empty when none

  void CloseAll();  // close frames to every open link
  void DropAll();   // every socket shut, no close frame

 private:
  std::unique_ptr<State> state_;
};
