#pragma once
#include <functional>
#include <string>

#include "engine/net/HttpGet.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

// An HTTP GET whose answer comes back on the main thread; the network components fetch through
// one so that tests can answer in place of a server.
using HttpFetcher =
    std::function<void(const std::string& url, const eng::HttpOptions& options, std::function<void(const eng::HttpResult&)> done)>;
HttpFetcher DefaultHttpFetcher();

// Whether the device is online (the system's reachability alone), and a probe of the
// configuration server's "ping" every 2 s while it is.
class NetworkCheck : public eng::Component {
 public:
  static constexpr double kProbePeriod = 2.0;
  static constexpr double kOfflineRecheck = 1.0;

  static inline NetworkCheck* Inst = nullptr;
  // The last judged probe: 0 answered, 100 not.
  static inline float RespTime = 0;
  // The connection-speed figure the sign-in requests send; misses do not change it.
  static inline int _Speed = 1;

  int MissCounter = 0;
  bool isPongReceived = false;
  HttpFetcher fetch = DefaultHttpFetcher();

  // True unless the system reports no network; callable from anywhere.
  static bool IsInternetConnection();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Routine ProbeLoop();
  void Probe();
};
