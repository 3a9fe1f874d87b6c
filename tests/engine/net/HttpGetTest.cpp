/*
 * Exercises HttpGet::Fetch against local servers: which thread delivers the result, what a result
 * holds for each status, redirect and size cap, which URLs and certificates are refused, and what
 * happens on a timeout or when the engine is gone. Most tests go through fetchOffEngine, which
 * blocks until the worker thread has called back. The two that create an Engine must keep calling
 * Step instead, because there the result is handed over during a step.
 */
#include "engine/net/HttpGet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include "engine/Engine.h"
#include "engine/net/TlsConfig.h"
#include "engine/platform/Log.h"
#include "tests/engine/net/TestHttpServer.h"
#include "tests/support/TestCerts.h"

namespace {

using namespace std::chrono_literals;
using Reply = TestHttpServer::Reply;

// Pairs the result with the id of the thread that ran the callback, so tests can check where it
// was delivered.
struct Outcome {
  eng::HttpResult result;
  std::thread::id thread;
};

// Fetches with no Engine alive: the result comes on the worker thread.
Outcome fetchOffEngine(const std::string& url, eng::HttpOptions options = {}) {
  // A promise can only be moved, so sharing it keeps the lambda copyable, and the promise lives as
  // long as the callback does.
  auto promise = std::make_shared<std::promise<Outcome>>();
  auto future = promise->get_future();
  eng::HttpGet::Fetch(url, [promise](const eng::HttpResult& r) { promise->set_value({r, std::this_thread::get_id()}); },
                      options);
  EXPECT_EQ(future.wait_for(30s), std::future_status::ready) << url;
  return future.get();
}

class HttpGetTest : public ::testing::Test {
 protected:
  // Both settings are made through static calls, so without this reset they would carry over into
  // later tests of the same process.
  void TearDown() override {
    eng::TlsConfig::SetCaFile("");
    eng::Log::Capture(false);
  }
  const TestCertPaths& certs = TestCerts::Make();
};

TEST_F(HttpGetTest, ResultsOnTheMainThreadOfTheEngine) {
  TestHttpServer server({{{"/ping", {200, "pong"}}}});
  eng::Engine engine;
  std::optional<Outcome> got;
  eng::HttpGet::Fetch(server.url("/ping"), [&](const eng::HttpResult& r) { got = Outcome{r, std::this_thread::get_id()}; });
  // Fetch must return before the callback runs; the result may only arrive in a later Step.
  EXPECT_FALSE(got);
  // The time limit turns a lost callback into a failed assertion below instead of an endless loop.
  auto limit = std::chrono::steady_clock::now() + 30s;
  while (!got && std::chrono::steady_clock::now() < limit) {
    engine.Step(0.016);
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(got);
  EXPECT_EQ(got->thread, std::this_thread::get_id());
  EXPECT_TRUE(got->result.ok);
  EXPECT_EQ(got->result.body, "pong");
}

TEST_F(HttpGetTest, ReportsBodyStatusRedirectsAndCaps) {
  // The file really exists, so the /to-file case fails because the redirect is refused and not
  // because there is nothing to read.
  auto secret = std::filesystem::path(certs.dir) / "secret.txt";
  std::ofstream(secret) << "local secret";
  const std::string big(100000, 'b');
  TestHttpServer server({{
      {"/hello", {200, "hello world"}},
      {"/created", {201, "made"}},
      {"/missing", {404, "nope"}},
      {"/broken", {500, "oops"}},
      {"/moved", {302, "", "/hello"}},
      {"/loop", {302, "", "/loop"}},
      {"/to-file", {302, "", "file://" + secret.string()}},
      {"/big", {200, big}},
      {"/big-chunked", {200, big, "", true}},
  }});
  struct Case {
    const char* target;
    std::size_t cap;
    bool ok;
    long status;
    std::string body;
    std::string error;  // a part of the error text
  };
  // An error status keeps its body, while a body over the cap is discarded although the status
  // stays 200. The cap is inclusive: 100000 bytes pass with a cap of 100000. The chunked reply
  // announces no length, so its size only shows as data arrives. A redirect that is not followed
  // reports its own 302.
  const Case cases[] = {
      {"/hello", 1000, true, 200, "hello world", ""},
      {"/created", 1000, true, 201, "made", ""},
      {"/missing", 1000, false, 404, "nope", "HTTP status 404"},
      {"/broken", 1000, false, 500, "oops", "HTTP status 500"},
      {"/moved", 1000, true, 200, "hello world", ""},
      {"/loop", 1000, false, 302, "", "redirect"},
      {"/to-file", 1000, false, 302, "", "file"},
      {"/big", 1000, false, 200, "", "larger than 1000 bytes"},
      {"/big-chunked", 1000, false, 200, "", "larger than 1000 bytes"},
      {"/big", big.size(), true, 200, big, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    eng::HttpOptions options;
    options.maxBodyBytes = c.cap;
    auto r = fetchOffEngine(server.url(c.target), options).result;
    EXPECT_EQ(r.ok, c.ok);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body, c.body);
    // Searching for an empty string always succeeds, so cases without an error need an exact
    // comparison.
    if (c.error.empty())
      EXPECT_EQ(r.error, "");
    else
      EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
}

TEST_F(HttpGetTest, RefusesOtherSchemesWithoutTouchingThem) {
  TestHttpServer server({{{"/hello", {200, "hello"}}}});
  // Cutting the scheme and host off the server's URL leaves just the port digits, so the URLs
  // below point at a live listener.
  auto port = server.url("").substr(std::string("http://127.0.0.1:").size());
  for (std::string url : {std::string("file:///etc/passwd"), "ftp://127.0.0.1:" + port + "/", "ws://127.0.0.1:" + port + "/hello",
                          "gopher://127.0.0.1:" + port + "/", "127.0.0.1:" + port + "/hello", std::string("")}) {
    SCOPED_TRACE(url);
    auto outcome = fetchOffEngine(url);
    EXPECT_FALSE(outcome.result.ok);
    EXPECT_EQ(outcome.result.status, 0);
    EXPECT_EQ(outcome.result.body, "");
    EXPECT_FALSE(outcome.result.error.empty());
    EXPECT_NE(outcome.thread, std::this_thread::get_id());  // asynchronous even when refused
  }
  // The server would have counted a plain HTTP request sent for the ws or scheme-less URL.
  EXPECT_EQ(server.requests(), 0);
}

TEST_F(HttpGetTest, HttpsTrustsTheConfiguredCaOnly) {
  struct Case {
    const char* name;
    std::string cert, key, caFile;
    bool ok;
  };
  // The first and last rows use the same server certificate, so only the CA setting decides
  // between success and failure. The middle two keep the CA file and change the certificate.
  const Case cases[] = {
      {"trusted", certs.serverCert, certs.serverKey, certs.caCert, true},
      {"another CA", certs.otherCaServerCert, certs.otherCaServerKey, certs.caCert, false},
      {"another host", certs.wrongHostCert, certs.wrongHostKey, certs.caCert, false},
      {"system store", certs.serverCert, certs.serverKey, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::TlsConfig::SetCaFile(c.caFile);
    // A new server for each case, because the certificate is loaded when the server is
    // constructed.
    TestHttpServer server({{{"/s", {200, "secure"}}}, c.cert, c.key});
    auto r = fetchOffEngine(server.url("/s")).result;
    EXPECT_EQ(r.ok, c.ok) << r.error;
    EXPECT_EQ(r.body, c.ok ? "secure" : "");
  }
}

TEST_F(HttpGetTest, TimesOut) {
  // The reply is held back for 10 s against a limit of 300 ms. The test still ends quickly, since
  // destroying the server stops its thread without waiting for the timer.
  TestHttpServer server({{{"/slow", {200, "late", "", false, 10s}}}});
  eng::HttpOptions options;
  options.totalTimeout = 300ms;
  auto r = fetchOffEngine(server.url("/slow"), options).result;
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("Timeout"), std::string::npos) << r.error;
}

TEST_F(HttpGetTest, ResultForAnEngineThatIsGoneIsDropped) {
  TestHttpServer server({{{"/slow", {200, "late", "", false, 200ms}}}});
  eng::Log::Capture(true);
  // Shared with the callback, so the flag stays valid however long the request keeps the callback.
  auto called = std::make_shared<std::atomic<bool>>(false);
  {
    eng::Engine engine;
    // The 200 ms delay lets the engine be destroyed at the end of this block while the request is
    // still under way.
    eng::HttpGet::Fetch(server.url("/slow"), [called](const eng::HttpResult&) { *called = true; });
  }
  eng::Engine next;  // a later engine must not receive it either
  auto limit = std::chrono::steady_clock::now() + 30s;
  while (eng::Log::Captured().find("result dropped") == std::string::npos && std::chrono::steady_clock::now() < limit) {
    next.Step(0.016);
    std::this_thread::sleep_for(1ms);
  }
  // One more step after the log line, so a callback wrongly queued on the new engine would run and
  // set the flag.
  next.Step(0.016);
  EXPECT_NE(eng::Log::Captured().find("the engine is gone, result dropped"), std::string::npos);
  EXPECT_FALSE(*called);
}

}  // namespace
