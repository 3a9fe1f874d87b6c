#pragma once
#include <optional>

#include "app/InputScript.h"
#include "app/Options.h"
#include "core/DeploymentConfig.h"

// Starts the engine with the options, registers the scenes, opens the first scene and runs
// the frame loop. Returns the process exit code: 2 for anything the options name that cannot
// be used, 3 when a wait of the input script ran out.
class App {
 public:
  explicit App(Options options) : options_(std::move(options)) {}
  int Run();

 private:
  // Each reads what the options name; false after a one-line error.
  bool openLog();
  bool checkCaFile();
  bool loadScript();
  bool loadDeployment();
  bool loadGoogleAccount();
  bool prepareScreenshotDir();
  bool checkScreenshotFolder();
  bool prepareDataDir();
  void setUpPlatform();

  Options options_;
  std::optional<InputScript> script_;
  bool dataDirReady_ = false;
  DeploymentConfig deployment_;
};
