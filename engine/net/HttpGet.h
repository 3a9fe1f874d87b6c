#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace eng {

struct HttpResult {
  bool ok = false;   // the transfer finished and the status is 2xx
  long status = 0;   // the last response's HTTP status, 0 when none came
  std::string body;
  std::string error; // why not ok
};

struct HttpOptions {
  std::chrono::milliseconds connectTimeout{10000};
  std::chrono::milliseconds totalTimeout{30000};
  std::size_t maxBodyBytes = 4 * 1024 * 1024;
  long maxRedirects = 5;
};

// Asynchronous HTTP(S) GET on one worker thread. Only http and https, redirects included; TLS
// verifies like eng::WebSocketClient (same CA file, eng::TlsConfig).
class HttpGet {
 public:
  // Call on the main thread. `done` runs on the main thread of the Engine that exists now
  // (dropped if that Engine is gone by then); with no Engine it runs on the worker thread.
  // Never called synchronously, not even for a refused URL. Fetches still running at exit are
  // abandoned without a call.
  static void Fetch(const std::string& url, std::function<void(const HttpResult&)> done,
                    HttpOptions options = {});
};

}  // namespace eng
