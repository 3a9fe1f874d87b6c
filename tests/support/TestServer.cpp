/*
 * Runs the Node test server as a child process and turns its standard output into a list of JSON
 * lines that tests can query or wait on. A reader thread splits the output; takeLine appends each
 * line under mutex_ and wakes the waiters. The query functions work on copies taken under that
 * lock, while the Wait functions run their predicates with it held. start() returns once the
 * listening line has come, and Stop() ends the child before it joins the reader, which leaves its
 * loop only when the output ends or fails.
 */
#include "tests/support/TestServer.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/TestCerts.h"

namespace fs = std::filesystem;

namespace {

const fs::path kServerDir = TEZRO_TEST_SERVER_DIR;
constexpr auto kStartTimeout = std::chrono::seconds(20);

std::string readFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The object check comes first because value() throws on any other kind of JSON.
bool isType(const TestServer::Line& line, std::string_view type) {
  return line.is_object() && line.value("type", "") == type;
}

}  // namespace

std::optional<std::string> TestServer::Unavailable() {
  if (fs::exists(kServerDir / "node_modules" / "engine.io" / "package.json")) return std::nullopt;
  return "the test server's npm packages are not installed (" + (kServerDir / "node_modules").string() +
         " is missing); scripts/setup installs them";
}

fs::path TestServer::ScenarioDir() { return kServerDir / "scenarios"; }

std::unique_ptr<TestServer> TestServer::WithScenario(const nlohmann::ordered_json& scenario, Options options) {
  // The constructor is private, so make_unique cannot be used here.
  return std::unique_ptr<TestServer>(new TestServer({}, scenario, std::move(options)));
}

std::unique_ptr<TestServer> TestServer::WithScenarioFile(const fs::path& file, Options options) {
  // The null scenario is not written anywhere as long as `file` is not empty.
  return std::unique_ptr<TestServer>(new TestServer(file, nullptr, std::move(options)));
}

TestServer::TestServer(fs::path scenarioFile, const nlohmann::ordered_json& scenario, Options options)
    : scenarioFile_(std::move(scenarioFile)), options_(std::move(options)), port_(options_.port) {
  if (scenarioFile_.empty()) {
    scenarioFile_ = dir_.file("scenario.json");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // start() launches the server.
    std::ofstream(scenarioFile_) << scenario.dump(2) << '\n';
  }
  // Paths that were given are kept and only the empty ones are filled in, so a test can swap the
  // server's pair and still report the shared CA.
  if (options_.certFile.empty() || options_.keyFile.empty() || options_.caFile.empty()) {
    const auto& certs = TestCerts::Make();
    if (options_.certFile.empty()) options_.certFile = certs.serverCert;
    if (options_.keyFile.empty()) options_.keyFile = certs.serverKey;
    if (options_.caFile.empty()) options_.caFile = certs.caCert;
  }
  start();
}

TestServer::~TestServer() { Stop(); }

std::string TestServer::baseUrl() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

std::string TestServer::socketUrl() const {
  return "wss://127.0.0.1:" + std::to_string(port_) + "/socket.io/?EIO=4&transport=websocket";
}

void TestServer::start() {
  {
    // On a restart these flags still describe the previous run; left set, they would end the wait
    // below before the new server listens. lines_ is deliberately not cleared.
    std::lock_guard lock(mutex_);
    listening_ = false;
    outputEnded_ = false;
  }
  ChildProcess::Launch launch;
  // port_ may be 0 on the first start. takeLine then stores the port the server reported, so a
  // restart asks for that same number and URLs handed out earlier stay valid.
  launch.argv = {"node",   (kServerDir / "server.js").string(),
               "--cert", options_.certFile,
               "--key",  options_.keyFile,
               "--scenario", scenarioFile_.string(),
               "--port", std::to_string(port_),
               "--stdin-control"};
  launch.stderrFile = dir_.file("server.err");
  launch.pipeStdin = true;
  launch.pipeStdout = true;
  child_ = std::make_unique<ChildProcess>(launch);
  // The descriptor is fetched before the thread starts, so the reader does not touch child_
  // itself.
  reader_ = std::thread([this, fd = child_->stdoutFd()] { readOutput(fd); });

  std::unique_lock lock(mutex_);
  // Waking on outputEnded_ too reports a server that exits at once without sitting out the 20
  // seconds.
  changed_.wait_for(lock, kStartTimeout, [this] { return listening_ || outputEnded_; });
  if (listening_) return;
  // Stop() joins the reader, and the reader needs mutex_ to finish, so keeping the lock here would
  // deadlock.
  lock.unlock();
  Stop();
  throw std::runtime_error("the test server did not start: " + ErrorOutput());
}

void TestServer::Stop() {
  if (!child_) return;
  // Ending the child ends its output, which lets the reader return. child_ is destroyed only after
  // the join, because the reader uses a descriptor obtained from it.
  child_->Stop();
  if (reader_.joinable()) reader_.join();
  child_.reset();
}

void TestServer::Restart() {
  Stop();
  start();
}

bool TestServer::running() const {
  std::lock_guard lock(mutex_);
  // A server that exits by itself leaves child_ set; outputEnded_ covers that case.
  return child_ && listening_ && !outputEnded_;
}

std::string TestServer::ErrorOutput() const { return readFile(dir_.file("server.err")); }

void TestServer::readOutput(int fd) {
  std::string pending;
  char buffer[8192];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pending.append(buffer, static_cast<size_t>(n));
    // One read can hold several lines or part of one. After "a\nb" the line "a" is taken and "b"
    // stays in `pending` until its newline arrives.
    for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
      takeLine(pending.substr(0, end));
    }
  }
  std::lock_guard lock(mutex_);
  outputEnded_ = true;
  changed_.notify_all();
}

void TestServer::takeLine(const std::string& text) {
  constexpr std::string_view kListening = "listening ";
  Line line;
  if (text.starts_with(kListening)) {
    // "listening 40123" is kept as a line of type "started" with port 40123.
    line = {{"type", "started"}, {"port", std::stoi(text.substr(kListening.size()))}};
  } else {
    // With exceptions off, a failed parse gives a discarded value, so plain text from the server
    // is kept as a "text" line.
    line = Line::parse(text, nullptr, false);
    if (line.is_discarded()) line = {{"type", "text"}, {"text", text}};
  }
  std::lock_guard lock(mutex_);
  if (isType(line, "started")) {
    port_ = line["port"].get<int>();
    listening_ = true;
  }
  lines_.push_back(std::move(line));
  changed_.notify_all();
}

std::size_t TestServer::Mark() const {
  std::lock_guard lock(mutex_);
  return lines_.size();
}

std::vector<TestServer::Line> TestServer::Lines(std::size_t from) const {
  std::lock_guard lock(mutex_);
  if (from >= lines_.size()) return {};
  return {lines_.begin() + static_cast<std::ptrdiff_t>(from), lines_.end()};
}

std::vector<TestServer::Line> TestServer::Frames(std::size_t from) const {
  std::vector<Line> frames;
  for (auto& line : Lines(from)) {
    if (isType(line, "frame")) frames.push_back(std::move(line));
  }
  return frames;
}

std::vector<TestServer::Line> TestServer::Requests(std::string_view en, std::size_t from) const {
  std::vector<Line> requests;
  for (auto& line : Frames(from)) {
    if (line.value("event", "") == "req" && line.value("en", "") == en) requests.push_back(std::move(line));
  }
  return requests;
}

void TestServer::eachSent(std::string_view en, const std::function<void(const Line&, const Line&)>& take) const {
  for (const auto& l : Lines()) {
    if (l.value("type", "") != "sent") continue;
    const std::string frame = l.value("frame", "");
    // In Socket.IO over Engine.IO, 4 marks a message and 2 an event. Without these two characters
    // a JSON array remains, such as ["res",{"en":"CN","data":{}}], so packet[1] is the envelope.
    if (frame.rfind("42[\"res\",", 0) != 0) continue;
    auto packet = Line::parse(frame.substr(2), nullptr, false);
    if (packet.is_array() && packet.size() == 2 && packet[1].value("en", "") == en) take(l, packet[1]["data"]);
  }
}

std::vector<TestServer::Line> TestServer::Sent(std::string_view en) const {
  std::vector<Line> out;
  eachSent(en, [&out](const Line&, const Line& data) { out.push_back(data); });
  return out;
}

std::vector<double> TestServer::SentTimes(std::string_view en) const {
  std::vector<double> out;
  // A line without "t" yields -1, which keeps one entry per matching answer.
  eachSent(en, [&out](const Line& line, const Line&) { out.push_back(line.value("t", -1.0)); });
  return out;
}

std::size_t TestServer::RequestLine(std::string_view en) const {
  const auto lines = Lines();
  // Lines are only ever appended, so an index into this copy also works as a `from` value.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].value("type", "") == "frame" && lines[i].value("event", "") == "req" && lines[i].value("en", "") == en)
      return i;
  return lines.size();
}

std::vector<std::string> TestServer::RequestData(std::string_view en) const {
  std::vector<std::string> out;
  for (const auto& r : Requests(en)) {
    const std::string frame = r["frame"];
    // ordered_json keeps the keys in the order they were sent; plain json would sort them and
    // dump() would give different text.
    auto packet = nlohmann::ordered_json::parse(frame.substr(2), nullptr, false);
    if (packet.is_array() && packet.size() == 2) out.push_back(packet[1]["data"].dump());
  }
  return out;
}

bool TestServer::WaitFor(const std::function<bool(const std::vector<Line>&)>& done, std::chrono::milliseconds timeout,
                         std::size_t from) const {
  std::unique_lock lock(mutex_);
  // Runs with mutex_ held, so `done` must not call Lines(), Mark() or any other function that
  // locks it. A `from` beyond the end is clamped and gives an empty list.
  auto holds = [&] {
    const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines_.size()));
    return done(std::vector<Line>(first, lines_.end()));
  };
  // Once the output has ended nothing more can come.
  changed_.wait_for(lock, timeout, [&] { return outputEnded_ || holds(); });
  // The wait may have ended because the output did, so the condition is checked once more.
  return holds();
}

std::optional<TestServer::Line> TestServer::WaitForLine(const std::function<bool(const Line&)>& match,
                                                        std::chrono::milliseconds timeout, std::size_t from) const {
  std::unique_lock lock(mutex_);
  std::optional<Line> found;
  // Kept across wake-ups, so each line is offered to `match` once, however often the wait is
  // woken.
  std::size_t next = from;
  auto scan = [&] {
    for (; !found && next < lines_.size(); ++next) {
      if (match(lines_[next])) found = lines_[next];
    }
    return found.has_value();
  };
  // The scan comes before the end-of-output check, so a match among the server's last lines is
  // still found.
  changed_.wait_for(lock, timeout, [&] { return scan() || outputEnded_; });
  return found;
}

std::optional<TestServer::Line> TestServer::WaitForType(std::string_view type, std::chrono::milliseconds timeout,
                                                        std::size_t from) const {
  return WaitForLine([&](const Line& line) { return isType(line, type); }, timeout, from);
}

std::optional<TestServer::Line> TestServer::WaitForRequest(std::string_view en, std::chrono::milliseconds timeout,
                                                           std::size_t from) const {
  return WaitForLine(
      [&](const Line& line) {
        return isType(line, "frame") && line.value("event", "") == "req" && line.value("en", "") == en;
      },
      timeout, from);
}

bool TestServer::Command(const nlohmann::json& actions) {
  // dump() without an indent escapes line breaks inside strings, so a command is exactly one line
  // and the newline ends it.
  return child_ && child_->Write(actions.dump() + "\n");
}
