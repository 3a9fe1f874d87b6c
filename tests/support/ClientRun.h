#pragma once
#include <string>
#include <vector>

class TestServer;

// One headless run of the client binary against a test server, as a person or a script starts
// it: chooser and link on the server, scripted taps (`InputScript` lines), a data directory of
// its own, and a PNG of each scene as it settles under ClientRun::ArtifactDir(suite, name).
struct ClientRun {
  // The run reached its ceiling before its script's `quit`.
  static constexpr int kCutOff = -2;

  // The client's exit code, but kCutOff for a run that ended by its ceiling: 0 means the
  // script ran to its quit.
  int status = -1;
  std::string log;                  // the client's log file
  std::vector<std::string> scenes;  // in load order

  // Runs the client until its script quits (or a wait of it fails), `ceiling` seconds at most;
  // `dataDir` keeps the settings between runs; `extraArgs` go last.
  static ClientRun Start(const TestServer& server, const std::string& dataDir, const std::string& workDir,
                         const std::string& suite, const std::string& name, double ceiling,
                         const std::vector<std::string>& inputLines, const std::vector<std::string>& extraArgs = {});

  // Where a run's screenshots are kept for people to look at: $TEZRO_TEST_ARTIFACTS or the
  // build's test-artifacts folder, then suite/name. Made empty by Start.
  static std::string ArtifactDir(const std::string& suite, const std::string& name);

  // A guest's sign-in as a player scripts it, up to the dashboard.
  static const std::vector<std::string>& GuestSignIn();
};

// Script lines followed by more.
std::vector<std::string> With(std::vector<std::string> lines, const std::vector<std::string>& more);
