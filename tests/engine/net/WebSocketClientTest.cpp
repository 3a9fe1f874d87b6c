/*
 * Drives WebSocketClient against a local TestWsServer and checks what it reports, in which order
 * and how often. A Recorder plugs into the client's handlers, which run on the client's thread,
 * and stores events and messages under a mutex so that the test thread can wait for them. The
 * fixture points the TLS settings at the test CA for each test and resets them afterwards. Tests
 * usually connect, send, wait for the echoes or a close, and then compare the recorded lists with
 * the server's own counts. The last two destroy the client while echoes are still due.
 */
#include "engine/net/WebSocketClient.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/TlsConfig.h"
#include "engine/platform/Log.h"
#include "tests/engine/net/TestWsServer.h"
#include "tests/support/TestCerts.h"

namespace {

using namespace std::chrono_literals;
constexpr auto kTimeout = 5000ms;
const std::string kTarget = "/socket.io/?EIO=4&transport=websocket";

// What a client told its handlers, in order ("open", "close", "error:…"; messages apart).
struct Recorder {
  mutable std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> events;
  std::vector<std::string> messages;

  // The handlers capture a plain pointer to this recorder, and errors are stored with their text
  // behind "error:", so one list shows the order of all three kinds of event.
  void Attach(eng::WebSocketClient& client) {
    client.onOpen = [this] { add(events, "open"); };
    client.onClose = [this] { add(events, "close"); };
    client.onError = [this](std::string why) { add(events, "error:" + why); };
    client.onMessage = [this](std::string text) { add(messages, std::move(text)); };
  }
  // Waits (a guard against hangs, not a timing goal) until `done` holds.
  template <class F>
  bool WaitFor(F done) {
    // `done` runs with the mutex held, so it may read the lists directly but must not call Events
    // or Messages, which would lock the same mutex again.
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 20s, [&] { return done(); });
  }
  bool WaitMessages(std::size_t n) {
    return WaitFor([&] { return messages.size() >= n; });
  }
  // Compares the whole entry, so an error is found only by its full text. An event recorded before
  // the call satisfies it at once.
  bool WaitEvent(const std::string& name) {
    return WaitFor([&] { return count(name) > 0; });
  }
  int count(const std::string& name) const {  // lock held by the caller or after the client is gone
    return static_cast<int>(std::count(events.begin(), events.end(), name));
  }
  std::vector<std::string> Events() const {
    std::lock_guard lock(mutex);
    return events;
  }
  std::vector<std::string> Messages() const {
    std::lock_guard lock(mutex);
    return messages;
  }

 private:
  // The lock is released before the notification, so a woken waiter does not run straight into a
  // held mutex.
  void add(std::vector<std::string>& list, std::string item) {
    {
      std::lock_guard lock(mutex);
      list.push_back(std::move(item));
    }
    changed.notify_all();
  }
};

class WebSocketClientTest : public ::testing::Test {
 protected:
  // The CA file is a static setting that outlives a test, so TearDown has to put it back.
  void SetUp() override { eng::TlsConfig::SetCaFile(certs.caCert); }
  void TearDown() override {
    eng::TlsConfig::SetCaFile("");
    eng::Log::Capture(false);
  }
  TestWsServer::Options trusted() const { return {certs.serverCert, certs.serverKey}; }
  static std::string url(const std::string& scheme, const std::string& host, std::uint16_t port) {
    return scheme + "://" + host + ":" + std::to_string(port) + kTarget;
  }

  const TestCertPaths& certs = TestCerts::Make();
};

TEST_F(WebSocketClientTest, OpensAndEchoesInOrder) {
  struct Case {
    const char* scheme;
    const char* host;
    bool tls;
    const char* serverName;  // SNI the server saw
  };
  // SNI carries host names, not addresses, so of the two TLS cases only localhost makes the server
  // see a name.
  const Case cases[] = {{"wss", "127.0.0.1", true, ""}, {"wss", "localhost", true, "localhost"}, {"ws", "127.0.0.1", false, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scheme) + "://" + c.host);
    TestWsServer server(c.tls ? trusted() : TestWsServer::Options{});
    Recorder rec;  // outlives the client, whose thread reports into it
    eng::WebSocketClient client;
    rec.Attach(client);

    ASSERT_TRUE(client.Connect(url(c.scheme, c.host, server.port()), kTimeout));
    EXPECT_TRUE(client.connected());
    EXPECT_EQ(rec.Events(), std::vector<std::string>{"open"});
    for (const char* text : {"40", "42[\"req\",{\"en\":\"a\"}]", "", "3"}) client.Send(text);
    ASSERT_TRUE(rec.WaitMessages(4));

    EXPECT_EQ(rec.Messages(), (std::vector<std::string>{"40", "42[\"req\",{\"en\":\"a\"}]", "", "3"}));
    EXPECT_EQ(server.lastTarget(), kTarget);
    // The server records a name only after a TLS handshake, so the plain ws case has nothing to
    // compare.
    if (c.tls) {
      EXPECT_EQ(server.lastServerName(), c.serverName);
    }
  }
}

TEST_F(WebSocketClientTest, ManySendsFromSeveralThreadsArriveIntactAndInOrderPerThread) {
  TestWsServer server(trusted());
  Recorder rec;
  eng::WebSocketClient client;
  rec.Attach(client);
  ASSERT_TRUE(client.Connect(url("wss", "127.0.0.1", server.port()), kTimeout));

  constexpr int kThreads = 4, kEach = 200;
  // The text follows from thread and number alone, so the receiving side can rebuild and compare
  // it. The filler is 0 characters for n = 0, 39700 for n = 100 and, after the modulo, 97 for n =
  // 101.
  auto payload = [](int thread, int n) {
    // Sizes from a few bytes to tens of kilobytes, so writes span many TLS records.
    return std::to_string(thread) + ":" + std::to_string(n) + ":" + std::string((n * 397) % 40000, char('a' + thread));
  };
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t)
    senders.emplace_back([&, t] {
      for (int n = 0; n < kEach; ++n) client.Send(payload(t, n));
    });
  for (auto& s : senders) s.join();
  // Joining the senders only shows that every Send has returned; the 800 echoes may still be on
  // their way.
  ASSERT_TRUE(rec.WaitMessages(kThreads * kEach));

  // Checks both directions: what reached the server and what came back.
  for (const auto& seen : {server.received(), rec.Messages()}) {
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kEach));
    // The next number expected from each thread. Threads may interleave freely, but within one
    // thread the numbers must run 0, 1, 2 without a gap or a repeat.
    std::vector<int> next(kThreads, 0);
    for (const auto& text : seen) {
      // One digit is enough while kThreads stays at ten or below. An empty text gives the
      // terminating zero, so t becomes negative and the next check fails.
      int t = text[0] - '0';
      ASSERT_TRUE(t >= 0 && t < kThreads) << text.substr(0, 20);
      ASSERT_EQ(text, payload(t, next[t])) << "thread " << t << " message " << next[t];
      ++next[t];
    }
  }
}

TEST_F(WebSocketClientTest, ServerEndingTheLinkGivesExactlyOneClose) {
  struct Case {
    const char* name;
    // A pointer to member lets one test body run both ways of ending the link.
    void (TestWsServer::*end)();
    std::vector<std::string> events;  // error text left out
  };
  // A close frame is an orderly end and gives no error; a lost socket must report an error first
  // and still finish with a close.
  const Case cases[] = {{"close frame", &TestWsServer::CloseAll, {"open", "close"}},
                        {"dropped socket", &TestWsServer::DropAll, {"open", "error", "close"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestWsServer server(trusted());
    Recorder rec;
    {
      eng::WebSocketClient client;
      rec.Attach(client);
      ASSERT_TRUE(client.Connect(url("wss", "127.0.0.1", server.port()), kTimeout));
      (server.*c.end)();
      // The server ends the link on another thread, so the client's state is checked only once the
      // close has been reported.
      ASSERT_TRUE(rec.WaitEvent("close"));
      EXPECT_FALSE(client.connected());
      client.Send("after the end");  // dropped, no crash
    }  // the client's thread is joined: nothing can come later
    auto events = rec.Events();
    for (auto& e : events)
      if (e.rfind("error:", 0) == 0) e = "error";
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(WebSocketClientTest, CloseSendsWhatIsQueuedThenOneCloseFrame) {
  TestWsServer server(trusted());
  Recorder rec;
  {
    eng::WebSocketClient client;
    rec.Attach(client);
    ASSERT_TRUE(client.Connect(url("wss", "127.0.0.1", server.port()), kTimeout));
    // About 250 KB is handed over without waiting, so Close is likely to find messages still
    // queued, and it must not discard them.
    for (int n = 0; n < 50; ++n) client.Send("m" + std::to_string(n) + std::string(5000, 'x'));
    client.Close();
    // Must not reach the server: the checks below expect exactly 50 messages, the last being m49.
    client.Send("too late");
    ASSERT_TRUE(rec.WaitEvent("close"));
    EXPECT_FALSE(client.connected());
    client.Close();  // a second close is harmless
  }
  EXPECT_EQ(rec.Events(), (std::vector<std::string>{"open", "close"}));
  // The server's thread counts the close after answering it: give it a moment under load.
  for (int i = 0; i < 200 && server.cleanCloses() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  auto received = server.received();
  // Also protects the call to back() below from an empty list.
  ASSERT_EQ(received.size(), 50u);
  EXPECT_EQ(received.back().substr(0, 3), "m49");
  EXPECT_EQ(server.cleanCloses(), 1);
}

TEST_F(WebSocketClientTest, ConnectsAgainAfterAClose) {
  TestWsServer server(trusted());
  Recorder rec;
  eng::WebSocketClient client;
  rec.Attach(client);
  auto address = url("wss", "127.0.0.1", server.port());
  ASSERT_TRUE(client.Connect(address, kTimeout));
  server.DropAll();
  ASSERT_TRUE(rec.WaitEvent("close"));
  ASSERT_TRUE(client.Connect(address, kTimeout));
  client.Close();
  // Connect waits for a link that is still closing, so this one follows at once.
  ASSERT_TRUE(client.Connect(address, kTimeout));
  client.Send("again");
  // The echo can only come over the third link, so by now all three have been opened.
  ASSERT_TRUE(rec.WaitMessages(1));
  EXPECT_EQ(rec.Messages(), std::vector<std::string>{"again"});
  EXPECT_EQ(server.connections(), 3);
  auto events = rec.Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "open"), 3);
  // One close from the dropped link and one from Close; the third link is still up.
  EXPECT_EQ(std::count(events.begin(), events.end(), "close"), 2);
}

TEST_F(WebSocketClientTest, ConnectWhileConnectedIsRefusedAndLeavesTheLinkUp) {
  TestWsServer server(trusted());
  Recorder rec;
  eng::WebSocketClient client;
  rec.Attach(client);
  auto address = url("wss", "127.0.0.1", server.port());
  ASSERT_TRUE(client.Connect(address, kTimeout));
  // The refusal shows only in the return value: the event list below must still hold nothing but
  // the first open.
  EXPECT_FALSE(client.Connect(address, kTimeout));
  EXPECT_TRUE(client.connected());
  client.Send("still here");
  // A full round trip proves that the first link still carries data after the refused call.
  ASSERT_TRUE(rec.WaitMessages(1));
  EXPECT_EQ(rec.Events(), std::vector<std::string>{"open"});
  EXPECT_EQ(server.connections(), 1);
}

TEST_F(WebSocketClientTest, RefusesCertificatesItCannotTrust) {
  struct Case {
    const char* name;
    std::string cert, key, caFile, host, reason;
  };
  // The wrong-host certificate is tried by address and by name because the two are matched
  // differently and give different reasons.
  const Case cases[] = {
      {"another CA", certs.otherCaServerCert, certs.otherCaServerKey, certs.caCert, "127.0.0.1",
       "unable to get local issuer certificate"},
      {"another host, by address", certs.wrongHostCert, certs.wrongHostKey, certs.caCert, "127.0.0.1",
       "IP address mismatch"},
      {"another host, by name", certs.wrongHostCert, certs.wrongHostKey, certs.caCert, "localhost",
       "hostname mismatch"},
      {"test CA not in the system store", certs.serverCert, certs.serverKey, "", "127.0.0.1",
       "unable to get local issuer certificate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the fixture's CA for this case and must come before Connect.
    eng::TlsConfig::SetCaFile(c.caFile);
    TestWsServer server({c.cert, c.key});
    Recorder rec;
    eng::WebSocketClient client;
    rec.Attach(client);
    eng::Log::Capture(true);

    EXPECT_FALSE(client.Connect(url("wss", c.host, server.port()), kTimeout));

    EXPECT_FALSE(client.connected());
    // Exactly one error and no close, because the link never opened.
    EXPECT_EQ(rec.Events(), std::vector<std::string>{"error:TLS certificate of " + c.host + " refused: " + c.reason});
    EXPECT_NE(eng::Log::Captured().find("refused: " + c.reason), std::string::npos) << eng::Log::Captured();
    // The server counts a link after its upgrade, so zero shows that the client stopped at the TLS
    // stage.
    EXPECT_EQ(server.connections(), 0);
  }
}

TEST_F(WebSocketClientTest, FailsOnPortsThatDoNotAnswer) {
  // Never run: the listening socket is enough for the system to complete TCP connections.
  boost::asio::io_context ioc;
  using tcp = boost::asio::ip::tcp;
  // Port 0 asks the system for a free port, read back through local_endpoint.
  tcp::endpoint loopback(boost::asio::ip::make_address("127.0.0.1"), 0);
  tcp::acceptor silent(ioc, loopback);  // listens, never accepts: TCP opens, TLS never answers
  std::uint16_t closedPort;
  {
    // Bound just long enough to learn a free port; leaving the scope closes it, so connecting
    // there is refused.
    tcp::acceptor gone(ioc, loopback);
    closedPort = gone.local_endpoint().port();
  }
  struct Case {
    const char* name;
    std::uint16_t port;
    const char* reason;
  };
  // The 300 ms in the text is the timeout passed to Connect below, so the two must change
  // together.
  const Case cases[] = {{"silent", silent.local_endpoint().port(), "timed out after 300 ms"},
                        {"closed", closedPort, "connect: Connection refused"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder rec;
    eng::WebSocketClient client;
    rec.Attach(client);
    EXPECT_FALSE(client.Connect(url("wss", "127.0.0.1", c.port), 300ms));
    EXPECT_EQ(rec.Events(), std::vector<std::string>{std::string("error:") + c.reason});
  }
}

TEST_F(WebSocketClientTest, RefusesUrlsThatAreNotWebSocketUrls) {
  for (const char* bad : {"https://127.0.0.1:1/", "wss://", "wss://127.0.0.1:0/", "wss://127.0.0.1:70000/",
                          "wss://user@127.0.0.1:1/", "wss://127.0.0.1:1/a b", "file:///etc/passwd"}) {
    SCOPED_TRACE(bad);
    Recorder rec;
    eng::WebSocketClient client;
    rec.Attach(client);
    EXPECT_FALSE(client.Connect(bad, kTimeout));
    auto events = rec.Events();
    // One report per refused URL, and the assertion guards the access to events[0].
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("error:", 0), 0u);
  }
}

TEST_F(WebSocketClientTest, DestroyedWhileBusyCallsNothingAfterwards) {
  TestWsServer server(trusted());
  // The flags and counters are shared and captured by value, so a handler called too late would
  // still touch live memory and be counted.
  auto gone = std::make_shared<std::atomic<bool>>(false);
  auto lateCalls = std::make_shared<std::atomic<int>>(0);
  auto messages = std::make_shared<std::atomic<int>>(0);
  {
    eng::WebSocketClient client;
    auto late = [gone, lateCalls] {
      if (*gone) ++*lateCalls;
    };
    client.onMessage = [late, messages](std::string) {
      late();
      ++*messages;
    };
    client.onClose = late;
    client.onError = [late](std::string) { late(); };
    ASSERT_TRUE(client.Connect(url("wss", "127.0.0.1", server.port()), kTimeout));
    // The client is destroyed as soon as the first echo arrives, with many of the 200 probably
    // still under way.
    for (int n = 0; n < 200; ++n) client.Send(std::string(2000, 'z'));
    while (*messages == 0) std::this_thread::yield();
  }
  *gone = true;
  EXPECT_EQ(*lateCalls, 0);
}

TEST_F(WebSocketClientTest, CanBeDestroyedFromItsOwnNotification) {
  TestWsServer server(trusted());
  auto client = std::make_unique<eng::WebSocketClient>();
  std::promise<void> sent, destroyed;
  auto calls = std::make_shared<std::atomic<int>>(0);
  client->onMessage = [&, calls](std::string) {
    // If a later echo were delivered anyway, it would only raise the count, which the final check
    // expects to be 1.
    if (++*calls > 1) return;
    // Holds the handler until the test thread has finished its sends through the same pointer.
    sent.get_future().wait();  // this thread alone touches `client` from here on
    // Runs the destructor inside the client's own callback, on a thread that cannot join itself.
    client.reset();
    destroyed.set_value();
  };
  ASSERT_TRUE(client->Connect(url("wss", "127.0.0.1", server.port()), kTimeout));
  for (int n = 0; n < 20; ++n) client->Send("x");  // more echoes than the one that destroys it
  sent.set_value();
  // The bounded wait turns a deadlock in the destructor into a failure instead of a hang.
  ASSERT_EQ(destroyed.get_future().wait_for(20s), std::future_status::ready);
  EXPECT_EQ(*calls, 1);
}

}  // namespace
