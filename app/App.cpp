#include "app/App.h"

#include <cstdio>

#include "app/InputScript.h"
#include "app/Scenes.h"
#include "core/DeploymentConfig.h"
#include "engine/Engine.h"
#include "engine/net/TlsConfig.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SignInPlugin.h"
#include "engine/time/Time.h"

int App::Run() {
  std::optional<InputScript> script;
  if (!options_.inputFile.empty()) {
    std::string error;
    script = InputScript::Load(options_.inputFile, error);
    if (!script) {
      std::fprintf(stderr, "tezro: %s\n", error.c_str());
      return 2;
    }
  }
  DeploymentConfig deployment;
  try {
    deployment = DeploymentConfig::Load(options_.configFile.empty() ? DeploymentConfig::DefaultPath()
                                                                    : options_.configFile);
    DeploymentOverrides overrides;
    if (!options_.connection.empty()) overrides.connection = options_.connection;
    if (!options_.baseUrl.empty()) overrides.baseUrl = options_.baseUrl;
    if (!options_.socketUrl.empty()) overrides.socketUrl = options_.socketUrl;
    deployment.Apply(overrides);
  } catch (const DeploymentConfig::Error& e) {
    std::fprintf(stderr, "tezro: %s\n", e.what());
    return 2;
  }
  if (!options_.googleAccount.empty()) {
    std::string error;
    if (!eng::SignInPlugin::LoadAccountFile(options_.googleAccount, error)) {
      std::fprintf(stderr, "tezro: %s\n", error.c_str());
      return 2;
    }
  }
  if (!options_.logFile.empty()) eng::Log::SetFile(options_.logFile);
  // Without a writable data directory the settings live in memory for this run.
  if (eng::DataDir::Use(options_.dataDir)) eng::Settings::Open(eng::DataDir::path());
  eng::Reachability::SetMode(eng::Reachability::ParseMode(options_.reachability).value_or(eng::ReachabilityMode::Auto));
  eng::TlsConfig::SetCaFile(options_.caFile);

  eng::EngineOptions engineOptions;
  engineOptions.headless = options_.headless;
  engineOptions.screenshotDir = options_.screenshotDir;
  eng::Engine engine(engineOptions);
  RegisterScenes(engine.scenes(), deployment);
  if (script) {
    double start = eng::Time::realtime();
    // `start` by value: this block ends long before the frames that play the script.
    engine.beforeUpdate.Subscribe([&, start] { script->Play(engine, eng::Time::realtime() - start); });
  }
  engine.scenes().LoadScene("Splace");
  engine.Run(options_.frames, options_.seconds);
  if (!options_.screenshot.empty() && !engine.Screenshot(options_.screenshot)) return 1;
  return 0;
}
