#pragma once
#include <optional>
#include <string>

// What the command line asks of the client.
struct Options {
  bool headless = false;
  long frames = -1;
  double seconds = -1;
  std::string screenshot;
  std::string screenshotDir;
  std::string dataDir;
  std::string logFile;
  std::string inputFile;
  // Deployment overrides.
  std::string configFile;
  std::string connection;
  std::string baseUrl;
  std::string socketUrl;
  std::string caFile;
  // The account the desktop's Google sign-in stand-in answers with (a JSON file).
  std::string googleAccount;
  std::string reachability = "auto";
  // Seeds the game's chance (dice, room codes) so that a scripted run plays the same each time.
  std::optional<unsigned> seed;
  double answerTimeout = 20;
  bool help = false;

  // Parses argv; on a bad option gives nothing and sets `error` to a one-line reason.
  static std::optional<Options> Parse(int argc, char** argv, std::string& error);
  static const char* Usage();
};
