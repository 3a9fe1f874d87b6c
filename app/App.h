#pragma once
#include "app/Options.h"

// Starts the engine with the options, registers the scenes, opens the first scene and runs
// the frame loop. Returns the process exit code.
class App {
 public:
  explicit App(Options options) : options_(std::move(options)) {}
  int Run();

 private:
  Options options_;
};
