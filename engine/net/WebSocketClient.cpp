/*
 * Runs a WebSocket link on a private I/O thread behind calls made from other threads. Connect
 * builds a Session, which resolves, connects, does the TLS handshake for wss, upgrades and then
 * keeps one read pending, while Connect blocks on a future for the outcome. Send and Close post to
 * the session's strand, so its link state changes in one place at a time. Handlers run on the I/O
 * thread, and a session ends once, through fail before it opened or through end or Abort after. A
 * later Connect makes a new Session on the same thread.
 */
#include "engine/net/WebSocketClient.h"

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <exception>
#include <future>
#include <thread>
#include <variant>
#include <vector>

#include "engine/net/TlsConfig.h"
#include "engine/net/Url.h"
#include "engine/platform/Log.h"

namespace eng {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Strand = asio::strand<asio::io_context::executor_type>;

namespace {

// Bounds the close handshake and the writes still queued before it.
constexpr auto kCloseTimeout = std::chrono::seconds(5);
// A longer message makes the read fail, which ends the link through readFailed.
constexpr std::size_t kMaxMessageBytes = 16 * 1024 * 1024;

using PlainWs = websocket::stream<beast::tcp_stream>;
using TlsWs = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;
template <class Ws>
constexpr bool kTls = std::is_same_v<Ws, TlsWs>;

}  // namespace

// The work guard keeps run() from returning while no connection has anything pending. The thread
// holds a shared_ptr to this struct, so it can outlive the client.
struct WebSocketClient::Io {
  asio::io_context ioc{1};
  Strand strand{asio::make_strand(ioc)};
  asio::executor_work_guard<asio::io_context::executor_type> work{ioc.get_executor()};
  std::thread thread;
};

// One connection attempt and, if it opens, the link. Everything but the constructor and the
// posting entry points runs on the strand.
class WebSocketClient::Session : public std::enable_shared_from_this<Session> {
 public:
  // Runs on the thread that calls Connect. A problem found here is kept in setupError_ and
  // reported by begin on the strand, so onError comes from the I/O thread for a bad URL too.
  Session(WebSocketClient& client, Strand strand, const std::string& text)
      : client_(&client), strand_(strand), resolver_(strand), timer_(strand) {
    std::string why;
    auto url = Url::Parse(text, &why);
    if (!url) {
      setupError_ = why;
      return;
    }
    if (url->scheme != "ws" && url->scheme != "wss") {
      setupError_ = "not a ws or wss URL";
      return;
    }
    url_ = *url;
    if (url_.secure())
      setupTls();
    else
      ws_ = std::make_unique<PlainWs>(strand_);
  }

  // The future becomes true in opened and false in fail. The posted lambda holds a shared_ptr, as
  // do the other callbacks, so the session lives as long as an operation is pending.
  std::future<bool> Start(std::chrono::milliseconds timeout) {
    auto result = result_.get_future();
    asio::post(strand_, [self = shared_from_this(), timeout] { self->begin(timeout); });
    return result;
  }
  void Send(std::string text) {
    asio::post(strand_, [self = shared_from_this(), text = std::move(text)]() mutable {
      self->enqueue(std::move(text));
    });
  }
  void Close() {
    closeAsked_ = true;  // seen by Connect at once, before the strand gets to it
    asio::post(strand_, [self = shared_from_this()] { self->beginClose(); });
  }
  // The client is going: drop the link, notify nobody.
  void Abort() {
    // With client_ null, notify returns at once, so the calls below reach no handler. In the
    // Connecting state fail is needed to release a caller waiting on the Start future.
    client_ = nullptr;
    if (state_ == State::Connecting)
      fail("the client was destroyed");
    else
      finish();
  }

  bool open() const { return state_ == State::Open && !closeAsked_; }
  // True once the session has ended, false if it did not within `wait`.
  bool WaitEnded(std::chrono::milliseconds wait) const {
    return ended_.wait_for(wait) == std::future_status::ready;
  }

 private:
  enum class State { Connecting, Open, Closing, Ended };

  // Calls f with whichever stream type the URL needed, and does nothing when setup failed and ws_
  // is still empty.
  template <class F>
  void withWs(F&& f) {
    std::visit(
        [&](auto& ws) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(ws)>, std::monostate>) f(*ws);
        },
        ws_);
  }

  // The context is configured before the stream is made, because the SSL object takes its settings
  // from the context on creation. ws_ is filled at the very end, so a failed setup leaves no
  // half-prepared stream behind.
  void setupTls() {
    SSL_CTX_set_min_proto_version(tls_.native_handle(), TLS1_2_VERSION);
    tls_.set_verify_mode(ssl::verify_peer);
    auto caFile = TlsConfig::CaFile();
    beast::error_code ec;
    if (caFile.empty())
      tls_.set_default_verify_paths(ec);
    else
      tls_.load_verify_file(caFile, ec);
    if (ec) {
      setupError_ = "cannot load the CA " + (caFile.empty() ? std::string("store") : "file " + caFile) + ": " + ec.message();
      return;
    }
    auto ws = std::make_unique<TlsWs>(strand_, tls_);
    SSL* handle = ws->next_layer().native_handle();
    // The name or address checks run inside the handshake, so a mismatch fails it.
    bool checked = url_.hostIsIp ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(handle), url_.host.c_str()) == 1
                                 : SSL_set1_host(handle, url_.host.c_str()) == 1 &&
                                       SSL_set_tlsext_host_name(handle, url_.host.c_str()) == 1;
    if (!checked) {
      setupError_ = "cannot set up TLS checks for " + url_.host;
      return;
    }
    ws_ = std::move(ws);
  }

  void begin(std::chrono::milliseconds timeout) {
    if (state_ != State::Connecting) return;  // closed or aborted before it started
    if (!setupError_.empty()) return fail(setupError_);
    // One timer covers the whole opening, from resolving to the upgrade, so slow steps share the
    // same budget.
    timer_.expires_after(timeout);
    timer_.async_wait([self = shared_from_this(), timeout](beast::error_code ec) {
      // An error means the timer was cancelled. The state check covers a timer that had already
      // expired when the link opened or failed.
      if (ec || self->state_ != State::Connecting) return;
      // The timer does not call fail itself. Dropping the socket makes the pending step complete
      // with an error, its callback calls fail, and fail reports this text in place of that error.
      self->timedOut_ = "timed out after " + std::to_string(timeout.count()) + " ms";
      self->dropSocket();
    });
    if (url_.hostIsIp) {
      // No resolver for an address: asio would start a thread for it.
      tcp::endpoint address(asio::ip::make_address(url_.host), url_.port);
      return withWs([&](auto& ws) { connectTcp(ws, {address}); });
    }
    resolver_.async_resolve(url_.host, std::to_string(url_.port),
                            [self = shared_from_this()](beast::error_code ec, tcp::resolver::results_type results) {
                              if (ec) return self->fail("resolve: " + ec.message());
                              std::vector<tcp::endpoint> addresses;
                              for (const auto& entry : results) addresses.push_back(entry.endpoint());
                              self->withWs([&](auto& ws) { self->connectTcp(ws, std::move(addresses)); });
                            });
  }

  // Tries the addresses in order until one accepts. The callbacks capture ws by reference, which
  // holds because self keeps the session, and with it ws_, alive.
  template <class Ws>
  void connectTcp(Ws& ws, std::vector<tcp::endpoint> addresses) {
    beast::get_lowest_layer(ws).async_connect(
        std::move(addresses), [self = shared_from_this(), &ws](beast::error_code ec, const tcp::endpoint&) {
          if (ec) return self->fail("connect: " + ec.message());
          beast::get_lowest_layer(ws).socket().set_option(tcp::no_delay(true), ec);
          if constexpr (kTls<Ws>)
            self->handshakeTls(ws);
          else
            self->upgrade(ws);
        });
  }

  void handshakeTls(TlsWs& ws) {
    ws.next_layer().async_handshake(ssl::stream_base::client, [self = shared_from_this(), &ws](beast::error_code ec) {
      if (!ec) return self->upgrade(ws);
      // The verify result separates a refused certificate, for example a wrong name or an unknown
      // issuer, from other handshake errors.
      long verify = SSL_get_verify_result(ws.next_layer().native_handle());
      if (verify != X509_V_OK)
        return self->fail("TLS certificate of " + self->url_.host + " refused: " + X509_verify_cert_error_string(verify));
      self->fail("TLS handshake: " + ec.message());
    });
  }

  template <class Ws>
  void upgrade(Ws& ws) {
    auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
    timeouts.handshake_timeout = websocket::stream_base::none();  // our own timer bounds the opening
    ws.set_option(timeouts);
    ws.set_option(websocket::stream_base::decorator(
        [](websocket::request_type& req) { req.set(beast::http::field::user_agent, "tezro"); }));
    ws.read_message_max(kMaxMessageBytes);
    ws.text(true);
    ws.async_handshake(url_.authority(), url_.target, [self = shared_from_this(), &ws](beast::error_code ec) {
      if (ec) return self->fail("upgrade: " + ec.message());
      self->opened(ws);
    });
  }

  // The state and connected_ change before onOpen, so a Send from that handler is accepted.
  // Reading starts after onOpen, so no message comes before it, and the result is set last, so
  // Connect returns after onOpen has run.
  template <class Ws>
  void opened(Ws& ws) {
    if (state_ != State::Connecting) return;
    timer_.cancel();
    auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
    // Beast applies the handshake timeout to closing as well. It was off during the opening and is
    // set again here.
    timeouts.handshake_timeout = kCloseTimeout;
    ws.set_option(timeouts);
    state_ = State::Open;
    if (client_) client_->connected_ = true;
    LogInfo("websocket: connected to " + url_.origin());
    notify(&WebSocketClient::onOpen);
    read(ws);
    result_.set_value(true);
  }

  // Keeps a single read pending by calling itself from its own callback. The message is copied out
  // and the buffer emptied before the handler runs, so the next message starts in an empty buffer.
  template <class Ws>
  void read(Ws& ws) {
    ws.async_read(buffer_, [self = shared_from_this(), &ws](beast::error_code ec, std::size_t) {
      if (ec) return self->readFailed(ec);
      bool text = ws.got_text();
      std::string message = beast::buffers_to_string(self->buffer_.data());
      self->buffer_.consume(self->buffer_.size());
      if (self->state_ == State::Ended) return;
      if (text)
        self->notify(&WebSocketClient::onMessage, std::move(message));
      else
        LogWarning("websocket: binary message ignored");
      self->read(ws);
    });
  }

  // While closing, a read error is the expected outcome and not a lost link. A close frame from
  // the server also counts as a normal end; other errors are reported as broken.
  void readFailed(beast::error_code ec) {
    if (state_ == State::Closing) return end("closed", false);
    if (ec == websocket::error::closed) return end("closed by the server", false);
    end(ec.message(), true);
  }

  void enqueue(std::string text) {
    if (state_ != State::Open) {
      LogDebug("websocket: not open, message dropped");
      return;
    }
    // Beast allows one write at a time, so a message that arrives during a write just waits in the
    // queue, and the write callback picks it up.
    queue_.push_back(std::move(text));
    if (!writing_) withWs([&](auto& ws) { write(ws); });
  }

  // The buffer points into queue_.front(), so that string must stay until the callback. Adding to
  // the back of a deque does not move it, and it is popped after the write completes.
  template <class Ws>
  void write(Ws& ws) {
    writing_ = true;
    ws.async_write(asio::buffer(queue_.front()), [self = shared_from_this(), &ws](beast::error_code ec, std::size_t) {
      // Cleared first, so that finish, when reached through end, may empty the queue.
      self->writing_ = false;
      if (self->state_ == State::Ended) return self->queue_.clear();
      if (ec) return self->end("write: " + ec.message(), self->state_ == State::Open);
      self->queue_.pop_front();
      if (!self->queue_.empty()) return self->write(ws);
      // A close asked for during a write starts here, once the queue has drained.
      if (self->state_ == State::Closing) self->closeWs(ws);
    });
  }

  void beginClose() {
    if (state_ == State::Connecting) return fail("closed before it opened");
    if (state_ != State::Open) return;
    // From here enqueue drops new messages, while those already queued are still sent. With three
    // messages waiting, the three go out and then the close frame, within kCloseTimeout.
    state_ = State::Closing;
    timer_.expires_after(kCloseTimeout);
    timer_.async_wait([self = shared_from_this()](beast::error_code ec) {
      if (!ec && self->state_ == State::Closing) self->end("the close timed out", false);
    });
    if (!writing_) withWs([&](auto& ws) { closeWs(ws); });
  }

  // The pending read may fail before this callback runs; whichever calls end first decides, and
  // the later call returns at once.
  template <class Ws>
  void closeWs(Ws& ws) {
    ws.async_close(websocket::close_code::normal,
                   [self = shared_from_this()](beast::error_code) { self->end("closed", false); });
  }

  // A connection that never opened.
  void fail(const std::string& reason) {
    if (state_ != State::Connecting) return;
    auto why = timedOut_.empty() ? reason : timedOut_;
    auto where = url_.host.empty() ? std::string("the given URL") : url_.origin();
    LogWarning("websocket: cannot connect to " + where + ": " + why);
    // The handler runs before the result is set, so Connect returns false after onError has
    // finished.
    notify(&WebSocketClient::onError, why);
    finish();
    result_.set_value(false);
  }

  // An open connection ending; `broken` when nobody asked for it.
  void end(const std::string& reason, bool broken) {
    if (state_ == State::Ended) return;
    state_ = State::Ended;
    if (client_) client_->connected_ = false;
    if (broken) {
      LogWarning("websocket: link to " + url_.origin() + " lost: " + reason);
      notify(&WebSocketClient::onError, reason);
    } else {
      LogInfo("websocket: link to " + url_.origin() + " " + reason);
    }
    notify(&WebSocketClient::onClose);
    finish();
  }

  // Closing the socket makes pending operations complete with an error, which is how a timeout
  // interrupts a step.
  void dropSocket() {
    resolver_.cancel();
    withWs([](auto& ws) {
      beast::error_code ignored;
      beast::get_lowest_layer(ws).socket().close(ignored);
    });
  }

  void finish() {
    state_ = State::Ended;
    timer_.cancel();
    dropSocket();
    if (!writing_) queue_.clear();  // else the write in flight still reads its front
    // finish can run twice, when a handler called by end destroys the client and Abort follows.
    // Setting the promise a second time would throw.
    if (!endedSet_) {
      endedSet_ = true;
      endedPromise_.set_value();
    }
  }

  // Copies the handler first: it may destroy the client, and with it the original.
  template <class... Params, class... Args>
  void notify(std::function<void(Params...)> WebSocketClient::*member, Args&&... args) {
    if (!client_) return;
    auto handler = client_->*member;
    if (!handler) return;
    // An exception from a handler is stopped here; otherwise it would leave the callback before
    // its remaining steps, such as finish or the next read.
    try {
      handler(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
      LogError(std::string("websocket: a notification handler threw: ") + e.what());
    } catch (...) {
      LogError("websocket: a notification handler threw");
    }
  }

  WebSocketClient* client_;  // null once the client is gone
  Strand strand_;
  Url url_;
  std::string setupError_;
  std::string timedOut_;
  ssl::context tls_{ssl::context::tls_client};
  tcp::resolver resolver_;
  asio::steady_timer timer_;
  // Holds monostate until setup succeeds, then the plain or the TLS stream.
  std::variant<std::monostate, std::unique_ptr<PlainWs>, std::unique_ptr<TlsWs>> ws_;
  beast::flat_buffer buffer_;
  std::deque<std::string> queue_;
  bool writing_ = false;
  // Changed on the strand, but atomic because open() reads it from the thread that calls Connect.
  std::atomic<State> state_{State::Connecting};
  std::atomic<bool> closeAsked_{false};
  std::promise<bool> result_;
  std::promise<void> endedPromise_;
  // A shared future, so several threads can wait for the end, and more than once.
  std::shared_future<void> ended_{endedPromise_.get_future().share()};
  bool endedSet_ = false;
};

// The loop goes back into run() after an exception, so one failing callback does not stop later
// I/O. A normal return means the context was stopped or ran out of work, and the thread ends.
WebSocketClient::WebSocketClient() : io_(std::make_shared<Io>()) {
  io_->thread = std::thread([io = io_] {
    for (;;) {
      try {
        io->ioc.run();
        return;
      } catch (const std::exception& e) {
        LogError(std::string("websocket: I/O thread: ") + e.what());
      }
    }
  });
}

WebSocketClient::~WebSocketClient() {
  auto session = current();
  if (onIoThread()) {
    // Destroyed from its own notification: the thread cannot join itself, so it is let go and
    // ends as soon as that handler returns, taking the I/O state with it.
    if (session) session->Abort();
    io_->work.reset();
    io_->ioc.stop();
    io_->thread.detach();
    return;
  }
  std::promise<void> aborted;
  // Abort is posted so that it does not overlap a running callback. The lambda may capture locals
  // by reference because the wait below outlasts it.
  asio::post(io_->strand, [&] {
    if (session) session->Abort();
    aborted.set_value();
  });
  aborted.get_future().wait();
  io_->work.reset();
  io_->ioc.stop();
  io_->thread.join();
}

bool WebSocketClient::onIoThread() const { return std::this_thread::get_id() == io_->thread.get_id(); }

// Returns a shared_ptr copied under the lock, so a Connect on another thread that replaces
// session_ cannot free the session in use.
std::shared_ptr<WebSocketClient::Session> WebSocketClient::current() const {
  std::lock_guard lock(sessionMutex_);
  return session_;
}

bool WebSocketClient::Connect(const std::string& url, std::chrono::milliseconds timeout) {
  // Connect blocks until the I/O thread answers, so on that thread it would wait for itself.
  if (onIoThread()) {
    LogError("websocket: Connect called on the I/O thread, refused");
    return false;
  }
  if (auto previous = current()) {
    if (previous->open()) {
      LogWarning("websocket: Connect while connected, refused");
      return false;
    }
    // The previous session may use up to timeout to end, and the new attempt then gets the full
    // timeout again: with 5000 ms the call can take about 10 s.
    if (!previous->WaitEnded(timeout)) {
      LogWarning("websocket: the previous connection is still closing, Connect refused");
      return false;
    }
  }
  auto session = std::make_shared<Session>(*this, io_->strand, url);
  {
    std::lock_guard lock(sessionMutex_);
    session_ = session;
  }
  return session->Start(timeout).get();
}

void WebSocketClient::Send(std::string text) {
  if (auto session = current())
    session->Send(std::move(text));
  else
    LogDebug("websocket: never connected, message dropped");
}

void WebSocketClient::Close() {
  if (auto session = current()) session->Close();
}

bool WebSocketClient::WaitClosed(std::chrono::milliseconds timeout) const {
  // The session ends on this same thread, so waiting here would just hold it up.
  if (onIoThread()) return false;
  auto session = current();
  // A client that has not connected yet counts as closed.
  return !session || session->WaitEnded(timeout);
}

}  // namespace eng
