/*
 * Answers HTTP or HTTPS requests from a fixed table of routes, one request per connection. The
 * constructor hands LoopbackServer a function that starts serve for each accepted socket; serve
 * does the TLS handshake if there is a certificate, then answer reads the request, counts it and
 * writes the reply. The counter is shared between the server thread and the test's thread, hence
 * the mutex, while the routes are only read once serving starts.
 */
#include "tests/engine/net/TestHttpServer.h"

#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <mutex>

#include "tests/engine/net/LoopbackServer.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using asio::use_awaitable;

// Lives on the heap, so the raw pointer held by the coroutines stays valid until the owner is
// destroyed.
struct TestHttpServer::State {
  explicit State(Options options) : routes(std::move(options.routes)), server(options.certFile, options.keyFile) {}

  std::map<std::string, Reply> routes;
  LoopbackServer server;
  mutable std::mutex mutex;
  int requests = 0;
};

namespace {

using State = TestHttpServer::State;

template <class Stream>
asio::awaitable<void> answer(State* state, Stream& stream) {
  beast::flat_buffer buffer;
  http::request<http::empty_body> request;
  co_await http::async_read(stream, buffer, request, use_awaitable);
  {
    std::lock_guard lock(state->mutex);
    // Counted before the delay and the reply, so a client that has its answer finds its request
    // included.
    ++state->requests;
  }
  // The whole target must match, query included; otherwise the reply is a 404.
  auto route = state->routes.find(std::string(request.target()));
  auto reply = route != state->routes.end() ? route->second : TestHttpServer::Reply(404, "no such page");
  if (reply.delay.count() > 0) {
    // Suspends only this coroutine; other connections are served meanwhile.
    asio::steady_timer wait(state->server.ioc(), reply.delay);
    co_await wait.async_wait(use_awaitable);
  }
  http::response<http::string_body> response(static_cast<http::status>(reply.status), request.version());
  response.keep_alive(false);
  response.set(http::field::content_type, "text/plain");
  if (!reply.location.empty()) response.set(http::field::location, reply.location);
  response.body() = reply.body;
  // A chunked reply carries no Content-Length, whereas prepare_payload sets it from the body.
  if (reply.chunked)
    response.chunked(true);
  else
    response.prepare_payload();
  co_await http::async_write(stream, response, use_awaitable);
}

asio::awaitable<void> serve(State* state, tcp::socket socket) {
  try {
    if (!state->server.secure()) {
      co_await answer(state, socket);
      socket.shutdown(tcp::socket::shutdown_send);
      co_return;
    }
    beast::ssl_stream<tcp::socket> stream(std::move(socket), state->server.tls());
    co_await stream.async_handshake(asio::ssl::stream_base::server, use_awaitable);
    co_await answer(state, stream);
    co_await stream.async_shutdown(use_awaitable);
  } catch (const std::exception&) {
    // A client that went away or refused the certificate.
  }
}

}  // namespace

TestHttpServer::TestHttpServer(Options options) : state_(std::make_unique<State>(std::move(options))) {
  state_->server.Start([state = state_.get()](tcp::socket socket) { return serve(state, std::move(socket)); });
}

// Joins the thread while State is whole: mutex and requests are declared after server, so they
// would be destroyed before its own destructor stopped the thread.
TestHttpServer::~TestHttpServer() { state_->server.Stop(); }

std::string TestHttpServer::url(const std::string& target) const {
  return std::string(state_->server.secure() ? "https" : "http") + "://127.0.0.1:" +
         std::to_string(state_->server.port()) + target;
}

int TestHttpServer::requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->requests;
}
