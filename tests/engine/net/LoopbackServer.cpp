/*
 * Binds and listens in the constructor, so the port is known before Start queues the accept loop
 * and launches the thread. Stop halts the io_context and joins, leaving suspended coroutines
 * unfinished.
 */
#include "tests/engine/net/LoopbackServer.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <future>

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

LoopbackServer::LoopbackServer(const std::string& certFile, const std::string& keyFile)
    : secure_(!certFile.empty()) {
  if (secure_) {
    tls_.use_certificate_chain_file(certFile);
    tls_.use_private_key_file(keyFile, asio::ssl::context::pem);
  }
  // Port 0 lets the system choose; local_endpoint reads the choice back.
  tcp::endpoint loopback(asio::ip::make_address("127.0.0.1"), 0);
  acceptor_.open(loopback.protocol());
  acceptor_.bind(loopback);
  acceptor_.listen();
  port_ = acceptor_.local_endpoint().port();
}

LoopbackServer::~LoopbackServer() { Stop(); }

void LoopbackServer::Start(Serve serve) {
  serve_ = std::move(serve);
  // Queued before run(), which would return at once without work.
  asio::co_spawn(ioc_, acceptLoop(), asio::detached);
  thread_ = std::thread([this] { ioc_.run(); });
}

asio::awaitable<void> LoopbackServer::acceptLoop() {
  for (;;) {
    auto [ec, socket] = co_await acceptor_.async_accept(asio::as_tuple(asio::use_awaitable));
    if (ec) co_return;
    asio::co_spawn(ioc_, serve_(std::move(socket)), asio::detached);
  }
}

void LoopbackServer::Stop() {
  // Makes a second Stop, or one without Start, do nothing.
  if (!thread_.joinable()) return;
  ioc_.stop();
  thread_.join();
}

// Capturing by reference works because the caller waits; calling this on the server thread would
// deadlock.
void LoopbackServer::RunOnThread(const std::function<void()>& f) {
  std::promise<void> done;
  asio::post(ioc_, [&] {
    f();
    done.set_value();
  });
  done.get_future().wait();
}
