#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchDir.h"

// Skips the running test when the test server's npm packages are not installed (scripts/setup).
#define SKIP_WITHOUT_TEST_SERVER()                              \
  if (auto skipReason_ = TestServer::Unavailable(); skipReason_) \
  GTEST_SKIP() << *skipReason_

struct TestServerOptions {
  // Certificate and key the server presents; default: the shared test certificate for 127.0.0.1
  // and localhost. `caFile` is what TestServer::caFile() reports (default: the shared test CA).
  std::string certFile;
  std::string keyFile;
  std::string caFile;
  int port = 0;  // 0: a free port
};

// The scripted game server of tests/server, run for one test on a free loopback port.
//
// Everything the server prints (one JSON object a line, see tests/server/README.md) is kept in
// order as `Line`s; a line of "type" "frame" is a frame the client sent, "sent" one the server
// sent. Lines are kept across Restart(), and the Wait functions look from index `from` on, so a
// test takes Mark() before it acts and waits for what follows. All of it is thread-safe.
class TestServer {
 public:
  using Line = nlohmann::json;
  using Clock = std::chrono::steady_clock;

  using Options = TestServerOptions;

  // Why the server cannot run here (its node_modules are missing), or nothing.
  static std::optional<std::string> Unavailable();
  static std::filesystem::path ScenarioDir();

  // Starts the server and waits until it listens; throws std::runtime_error with the server's
  // error output when it does not start (a bad scenario, say).
  // Key order matters on the wire, hence ordered_json (a plain json converts to it).
  static std::unique_ptr<TestServer> WithScenario(const nlohmann::ordered_json& scenario, Options options = {});
  static std::unique_ptr<TestServer> WithScenarioFile(const std::filesystem::path& file, Options options = {});

  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  int port() const { return port_; }
  const std::string& caFile() const { return options_.caFile; }
  // The chooser's base, ending in "/".
  std::string baseUrl() const;
  // The Engine.IO WebSocket URL, as a chooser answer pointing here leads the client to build it.
  std::string socketUrl() const;

  std::size_t Mark() const;
  std::vector<Line> Lines(std::size_t from = 0) const;
  // Frames the client sent ("frame" lines), and among them the "req" envelopes of one "en".
  std::vector<Line> Frames(std::size_t from = 0) const;
  std::vector<Line> Requests(std::string_view en, std::size_t from = 0) const;
  // The data of every "res" envelope of event `en` the server sent, in order.
  std::vector<Line> Sent(std::string_view en) const;
  // When each of those left, in the server's milliseconds ("t").
  std::vector<double> SentTimes(std::string_view en) const;
  // The index of the line of the first request `en` the client sent; the line count when none.
  std::size_t RequestLine(std::string_view en) const;
  // The "data" of each request `en` the client sent, as its exact text on the wire.
  std::vector<std::string> RequestData(std::string_view en) const;

  // Waits until `done` holds for the lines from `from` on; false on time-out.
  bool WaitFor(const std::function<bool(const std::vector<Line>&)>& done, std::chrono::milliseconds timeout,
               std::size_t from = 0) const;
  // The first line from `from` on that `match` accepts, waiting for it up to `timeout`.
  std::optional<Line> WaitForLine(const std::function<bool(const Line&)>& match, std::chrono::milliseconds timeout,
                                  std::size_t from = 0) const;
  std::optional<Line> WaitForType(std::string_view type, std::chrono::milliseconds timeout,
                                  std::size_t from = 0) const;
  std::optional<Line> WaitForRequest(std::string_view en, std::chrono::milliseconds timeout,
                                     std::size_t from = 0) const;

  // Hands a scenario action (or an array of them) to the server, to run on its open links; false
  // when the server is not running. Its "control" line tells whether it was taken.
  [[nodiscard]] bool Command(const nlohmann::json& actions);

  // Stops the server (its links drop); Restart() starts it again on the same port.
  void Stop();
  void Restart();
  bool running() const;
  // What the server wrote to stderr, for failure messages.
  std::string ErrorOutput() const;

 private:
  // Plays `scenarioFile`, or `scenario` written into our directory when no file is given.
  TestServer(std::filesystem::path scenarioFile, const nlohmann::ordered_json& scenario, Options options);
  void start();
  void readOutput(int fd);
  void takeLine(const std::string& text);
  // Calls `take` with the line and the data of every "res" of `en` the server sent, in order.
  void eachSent(std::string_view en, const std::function<void(const Line&, const Line&)>& take) const;

  ScratchDir dir_;  // the server's stderr, a scenario given as JSON
  std::filesystem::path scenarioFile_;
  Options options_;
  std::atomic<int> port_{0};

  std::unique_ptr<ChildProcess> child_;
  std::thread reader_;

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<Line> lines_;
  bool listening_ = false;
  bool outputEnded_ = false;
};
