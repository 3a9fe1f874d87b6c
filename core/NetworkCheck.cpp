/*
 * Runs a coroutine that asks the configuration server for "ping" and judges the answer one period
 * later. Each round clears isPongReceived, sends the probe, sleeps, then reads the flag that the
 * fetch callback may have set meanwhile. The verdict is left in MissCounter and RespTime; an
 * offline spell skips the round and leaves both as they were.
 */
#include "core/NetworkCheck.h"

#include "core/Config_Server.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"

HttpFetcher DefaultHttpFetcher() {
  return [](const std::string& url, const eng::HttpOptions& options, std::function<void(const eng::HttpResult&)> done) {
    eng::HttpGet::Fetch(url, std::move(done), options);
  };
}

bool NetworkCheck::IsInternetConnection() { return eng::Reachability::IsOnline(); }

void NetworkCheck::Awake() {
  Inst = this;
  _Speed = 1;
}

void NetworkCheck::Start() { StartCoroutine(ProbeLoop()); }

void NetworkCheck::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

eng::Routine NetworkCheck::ProbeLoop() {
  co_await eng::WaitForSecondsRealtime(kProbePeriod);
  for (;;) {
    if (!IsInternetConnection()) {
      co_await eng::WaitForSecondsRealtime(kOfflineRecheck);
      continue;
    }
    // Cleared before the probe goes out, so that a fetch answering at once does not have its
    // result wiped.
    isPongReceived = false;
    Probe();
    co_await eng::WaitForSecondsRealtime(kProbePeriod);
    if (isPongReceived) {
      MissCounter = 0;
      RespTime = 0;
    } else {
      ++MissCounter;
      RespTime = 100;
    }
  }
}

void NetworkCheck::Probe() {
  const std::string base = Config_Server::Inst ? Config_Server::Inst->BaseURL : std::string();
  // A probe still running after the judgement is a miss; it is cut off so probes never pile up.
  eng::HttpOptions options;
  options.connectTimeout = options.totalTimeout = std::chrono::milliseconds(static_cast<int>(kProbePeriod * 1000));
  options.maxBodyBytes = 64 * 1024;
  // The answer may come after this component is gone, so the callback reaches it through a Ref
  // that it checks.
  fetch(base + "ping", options, [self = eng::Ref<NetworkCheck>(this)](const eng::HttpResult& result) {
    // A late answer still counts for whichever judgement comes next.
    if (auto* check = self.get()) check->isPongReceived = result.ok && result.body.find("true") != std::string::npos;
  });
}
