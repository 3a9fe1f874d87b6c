#pragma once
#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

// The common part of the test servers: a listener on 127.0.0.1 and a free port, a TLS context
// when a certificate is given, and one thread running every connection's coroutine.
class LoopbackServer {
 public:
  using Serve = std::function<boost::asio::awaitable<void>(boost::asio::ip::tcp::socket)>;

  LoopbackServer(const std::string& certFile, const std::string& keyFile);  // empty: no TLS
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Accepts connections, each served by `serve` on the server thread.
  void Start(Serve serve);
  // Ends the thread; connections still open are dropped. Also done by the destructor.
  void Stop();
  // Runs `f` on the server thread and waits for it.
  void RunOnThread(const std::function<void()>& f);

  boost::asio::io_context& ioc() { return ioc_; }
  boost::asio::ssl::context& tls() { return tls_; }
  bool secure() const { return secure_; }
  std::uint16_t port() const { return port_; }

 private:
  boost::asio::awaitable<void> acceptLoop();

  boost::asio::io_context ioc_{1};
  boost::asio::ssl::context tls_{boost::asio::ssl::context::tls_server};
  bool secure_;
  boost::asio::ip::tcp::acceptor acceptor_{ioc_};
  std::uint16_t port_ = 0;
  Serve serve_;
  std::thread thread_;
};
