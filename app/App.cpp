/*
 * Turns the parsed options into one run of the client and its exit code. Run goes through a chain
 * of steps that check and prepare what the options name, and stops at the first that fails; the
 * engine is built once all have passed. The steps leave their results in script_, deployment_ and
 * dataDirReady_, which setUpPlatform, InstallAll and the frame loop read afterwards, so the chain
 * has to come first.
 */
#include "app/App.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/Install.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/net/TlsConfig.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SignInPlugin.h"
#include "engine/time/Time.h"
#include "shell/loading/LoadingOverlay.h"

namespace {

// Returns false whatever the message, so a step can report and fail in one expression: `ok ||
// fail(...)`.
bool fail(const std::string& error) {
  std::fprintf(stderr, "tezro: %s\n", error.c_str());
  return false;
}

}  // namespace

int App::Run() {
  // The log file comes first, so that what later steps log can reach it. The screenshot directory
  // is made before the screenshot's folder is checked, so `--screenshot shots/last.png
  // --screenshot-dir shots` works when shots does not exist yet.
  if (!openLog() || !checkCaFile() || !loadScript() || !loadDeployment() || !loadGoogleAccount() ||
      !prepareScreenshotDir() || !checkScreenshotFolder() || !prepareDataDir())
    return 2;
  setUpPlatform();

  eng::EngineOptions engineOptions;
  engineOptions.headless = options_.headless;
  engineOptions.screenshotDir = options_.screenshotDir;
  eng::Engine engine(engineOptions);
  InstallAll(engine.scenes(), deployment_);
  if (script_) {
    // The script's clock starts before the first scene is loaded, so the time spent loading counts
    // towards its seconds.
    double start = eng::Time::realtime();
    engine.beforeUpdate.Subscribe([this, &engine, start] { script_->Play(engine, eng::Time::realtime() - start); });
  }
  engine.scenes().LoadScene(SceneNames::Splace);
  engine.Run(options_.frames, options_.seconds);
  // A failed script returns before the screenshot is written, so exit code 3 wins over 1.
  if (script_ && !script_->failure().empty()) {
    fail(script_->failure());
    return 3;
  }
  if (!options_.screenshot.empty() && !engine.Screenshot(options_.screenshot)) return 1;
  return 0;
}

bool App::openLog() {
  return eng::Log::SetFile(options_.logFile) || fail("cannot write the log file " + options_.logFile);
}

bool App::checkCaFile() {
  std::string error;
  return options_.caFile.empty() || eng::TlsConfig::CheckCaFile(options_.caFile, error) || fail(error);
}

bool App::loadScript() {
  if (options_.inputFile.empty()) return true;
  std::string error;
  script_ = InputScript::Load(options_.inputFile, error);
  return script_ || fail(error);
}

bool App::loadDeployment() {
  try {
    // Options left empty keep the file's value: with --socket-url alone, the connection and base
    // URL still come from the file.
    deployment_ = DeploymentConfig::Load(options_.configFile.empty() ? DeploymentConfig::DefaultPath()
                                                                     : options_.configFile);
    DeploymentOverrides overrides;
    if (!options_.connection.empty()) overrides.connection = options_.connection;
    if (!options_.baseUrl.empty()) overrides.baseUrl = options_.baseUrl;
    if (!options_.socketUrl.empty()) overrides.socketUrl = options_.socketUrl;
    deployment_.Apply(overrides);
    return true;
  } catch (const DeploymentConfig::Error& e) {
    return fail(e.what());
  }
}

bool App::loadGoogleAccount() {
  if (options_.googleAccount.empty()) return true;
  std::string error;
  return eng::SignInPlugin::LoadAccountFile(options_.googleAccount, error) || fail(error);
}

bool App::prepareScreenshotDir() {
  if (options_.screenshotDir.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(options_.screenshotDir, ec);
  return !ec || fail("cannot make " + options_.screenshotDir + ": " + ec.message());
}

// The last frame's picture is written at the end: a folder it cannot go to is told before the run.
bool App::checkScreenshotFolder() {
  if (options_.screenshot.empty()) return true;
  // Made absolute first, since a bare name such as "last.png" has an empty parent path; this way
  // its folder is the current directory.
  const auto folder = std::filesystem::absolute(options_.screenshot).parent_path();
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec) && ::access(folder.c_str(), W_OK) == 0) return true;
  return fail("cannot write the screenshot into " + folder.string());
}

// A data directory asked for that cannot be made is a mistake; without one asked for, the run
// goes on with the settings in memory.
bool App::prepareDataDir() {
  std::string error;
  // When this fails and no directory was asked for, dataDirReady_ stays false and setUpPlatform
  // leaves the settings store unopened.
  dataDirReady_ = eng::DataDir::Use(options_.dataDir, error);
  if (dataDirReady_) return true;
  if (!options_.dataDir.empty()) return fail(error);
  eng::LogError(error + "; the settings last for this run only");
  return true;
}

void App::setUpPlatform() {
  LoadingOverlay::answerTimeout = options_.answerTimeout;
  if (dataDirReady_) eng::Settings::Open(eng::DataDir::path());
  eng::Reachability::SetMode(eng::Reachability::ParseMode(options_.reachability).value_or(eng::ReachabilityMode::Auto));
  eng::TlsConfig::SetCaFile(options_.caFile);
  // Tests whether a seed was given, not its value, so `--seed 0` seeds too.
  if (options_.seed) eng::Random::Seed(*options_.seed);
}
