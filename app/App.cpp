#include "app/App.h"

#include "app/Scenes.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"

int App::Run() {
  if (!options_.logFile.empty()) eng::Log::SetFile(options_.logFile);
  eng::EngineOptions engineOptions;
  engineOptions.headless = options_.headless;
  engineOptions.screenshotDir = options_.screenshotDir;
  eng::Engine engine(engineOptions);
  RegisterScenes(engine.scenes());
  engine.scenes().LoadScene("Splace");
  engine.Run(options_.frames, options_.seconds);
  if (!options_.screenshot.empty() && !engine.Screenshot(options_.screenshot)) return 1;
  return 0;
}
