#include "tests/support/ClientRun.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/support/ChildProcess.h"
#include "tests/support/TestServer.h"

namespace {

bool AllLinksClosed(const std::vector<TestServer::Line>& lines) {
  std::set<int> open;
  for (const auto& l : lines) {
    const std::string type = l.value("type", "");
    if (type == "open") open.insert(l.value("link", 0));
    if (type == "close") open.erase(l.value("link", 0));
  }
  return open.empty();
}

}  // namespace

std::string ClientRun::ArtifactDir(const std::string& suite, const std::string& name) {
  const char* root = std::getenv("TEZRO_TEST_ARTIFACTS");
  // An empty variable counts as unset. The fallback goes two levels up from the binary:
  // /b/bin/client gives /b/test-artifacts.
  const std::filesystem::path base =
      root && *root ? std::filesystem::path(root)
                    : std::filesystem::path(TEZRO_CLIENT_BIN).parent_path().parent_path() / "test-artifacts";
  return (base / suite / name).string();
}

ClientRun ClientRun::Start(const TestServer& server, const std::string& dataDir, const std::string& workDir,
                           const std::string& suite, const std::string& name, double ceiling,
                           const std::vector<std::string>& inputLines, const std::vector<std::string>& extraArgs) {
  const std::string input = workDir + "/" + name + ".input", logFile = workDir + "/" + name + ".log";
  {
    std::ofstream script(input);
    for (const auto& line : inputLines) script << line << "\n";
  }
  const std::string shots = ArtifactDir(suite, name);
  std::filesystem::remove_all(shots);
  std::filesystem::create_directories(shots);
  std::vector<std::string> args = {TEZRO_CLIENT_BIN, "--headless",      "--seconds",       std::to_string(ceiling),
                                   "--connection",   "Dev",             "--base-url",      server.baseUrl(),
                                   "--ca-file",      server.caFile(),   "--data-dir",      dataDir,
                                   "--reachability", "online",          "--screenshot-dir", shots,
                                   "--log",          logFile,           "--input",         input};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());

  ClientRun run;
  const std::size_t mark = server.Mark();
  const auto limit = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(ceiling + 20));
  run.status = ChildProcess({args, workDir + "/" + name + ".err"}).Wait(limit);
  // A client that quits right after its last request: the server's lines up to each link's
  // close hold all it was sent.
  server.WaitFor(AllLinksClosed, std::chrono::seconds(5), mark);
  std::stringstream text;
  text << std::ifstream(logFile).rdbuf();
  run.log = text.str();
  if (run.status == 0 && run.log.find("input: quit") == std::string::npos) {
    run.status = kCutOff;
    run.log += "(the run reached its ceiling of " + std::to_string(ceiling) + " s before its script's quit)\n";
  }
  std::istringstream lines(run.log);
  const std::string marker = "scene loaded: ";
  for (std::string line; std::getline(lines, line);)
    if (auto at = line.find(marker); at != std::string::npos) run.scenes.push_back(line.substr(at + marker.size()));
  return run;
}

const std::vector<std::string>& ClientRun::GuestSignIn() {
  static const std::vector<std::string> lines = {
      "when visible GUEST within 20", "at 0.2 type UserName asha", "at 0.4 type Password s3cret",
      "at 0.6 tap GUEST",             "when scene GameSelection within 10",
  };
  return lines;
}

// Takes its list by value, so the shared GuestSignIn lines are never changed.
std::vector<std::string> With(std::vector<std::string> lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}
