/*
 * Runs an echo server for the client tests. Each accepted socket goes to serve, which does the TLS
 * handshake when the server is secure and then hands the stream to echo for the HTTP upgrade and
 * the read and write loop. The coroutines record counts and texts in State under its mutex,
 * because the tests read them from another thread through the accessors. The list of open links
 * has no lock and belongs to the server thread, so CloseAll and DropAll do their work through
 * RunOnThread.
 */
#include "tests/engine/net/TestWsServer.h"

#include <openssl/ssl.h>

#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <functional>
#include <list>
#include <mutex>

#include "tests/engine/net/LoopbackServer.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using asio::use_awaitable;

struct TestWsServer::State {
  explicit State(const Options& options) : server(options.certFile, options.keyFile) {}

  LoopbackServer server;
  // Open links, server thread only.
  struct Link {
    std::function<void()> close, drop;
  };
  // A list keeps iterators valid while other links come and go, so each echo coroutine can hold
  // its own across suspensions and erase exactly that entry.
  std::list<Link> links;

  mutable std::mutex mutex;
  std::vector<std::string> received;
  int connections = 0, cleanCloses = 0;
  std::string lastTarget, lastServerName;

  // Returns by value, so the accessors hand out copies made while the lock is held.
  template <class F>
  auto locked(F f) const {
    std::lock_guard lock(mutex);
    return f();
  }
};

namespace {

using State = TestWsServer::State;

template <class Ws>
asio::awaitable<void> echo(State* state, std::shared_ptr<Ws> ws) {
  beast::flat_buffer buffer;
  beast::http::request<beast::http::string_body> request;
  // Reading the upgrade request here makes its target available; the accept below then works from
  // the parsed request.
  co_await beast::http::async_read(ws->next_layer(), buffer, request, use_awaitable);
  state->locked([&] { return state->lastTarget = std::string(request.target()); });
  co_await ws->async_accept(request, use_awaitable);
  // A failed upgrade throws before this point and is not counted.
  state->locked([&] { return ++state->connections; });

  auto serverClosing = std::make_shared<bool>(false);
  auto link = state->links.insert(
      state->links.end(),
      {[ws, serverClosing] {
         *serverClosing = true;
         // The completion handler holds ws, so the stream outlives the close operation even if
         // echo has already returned.
         ws->async_close(websocket::close_code::going_away, [ws](beast::error_code) {});
       },
       [ws] {
         beast::error_code ignored;
         // Acts on the TCP socket beneath TLS and WebSocket, so neither layer gets to say goodbye
         // and the pending read fails.
         beast::get_lowest_layer(*ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
         beast::get_lowest_layer(*ws).socket().close(ignored);
       }});
  try {
    for (;;) {
      beast::flat_buffer message;
      co_await ws->async_read(message, use_awaitable);
      auto text = beast::buffers_to_string(message.data());
      state->locked([&] {
        state->received.push_back(text);
        return 0;
      });
      ws->text(true);
      // The write is awaited before the next read, so echoes keep the order of arrival and a link
      // never has two writes at once.
      co_await ws->async_write(asio::buffer(text), use_awaitable);
    }
  } catch (const boost::system::system_error& e) {
    // Close frames and broken sockets both end the loop by exception. Only a close that the server
    // did not start itself counts as clean.
    if (e.code() == websocket::error::closed && !*serverClosing) state->locked([&] { return ++state->cleanCloses; });
  }
  state->links.erase(link);
}

asio::awaitable<void> serve(State* state, tcp::socket socket) {
  try {
    socket.set_option(tcp::no_delay(true));
    if (!state->server.secure()) {
      co_await echo(state, std::make_shared<websocket::stream<beast::tcp_stream>>(std::move(socket)));
      co_return;
    }
    auto ws = std::make_shared<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>(std::move(socket),
                                                                                         state->server.tls());
    co_await ws->next_layer().async_handshake(asio::ssl::stream_base::server, use_awaitable);
    // The pointer is null when the client sent no name, as when it connects to a bare address.
    const char* sni = SSL_get_servername(ws->next_layer().native_handle(), TLSEXT_NAMETYPE_host_name);
    state->locked([&] { return state->lastServerName = sni ? sni : ""; });
    co_await echo(state, ws);
  } catch (const std::exception&) {
    // A refused handshake or a dropped link: the client tests look at the client's side.
  }
}

}  // namespace

TestWsServer::TestWsServer(Options options) : state_(std::make_unique<State>(options)) {
  state_->server.Start([state = state_.get()](tcp::socket socket) { return serve(state, std::move(socket)); });
}

TestWsServer::~TestWsServer() {
  // Must precede the clear, which touches the links from the calling thread.
  state_->server.Stop();
  state_->links.clear();
}

std::uint16_t TestWsServer::port() const { return state_->server.port(); }
std::vector<std::string> TestWsServer::received() const {
  return state_->locked([&] { return state_->received; });
}
int TestWsServer::connections() const {
  return state_->locked([&] { return state_->connections; });
}
int TestWsServer::cleanCloses() const {
  return state_->locked([&] { return state_->cleanCloses; });
}
std::string TestWsServer::lastTarget() const {
  return state_->locked([&] { return state_->lastTarget; });
}
std::string TestWsServer::lastServerName() const {
  return state_->locked([&] { return state_->lastServerName; });
}

void TestWsServer::CloseAll() {
  state_->server.RunOnThread([&] {
    for (auto& link : state_->links) link.close();
  });
}

void TestWsServer::DropAll() {
  state_->server.RunOnThread([&] {
    for (auto& link : state_->links) link.drop();
  });
}
