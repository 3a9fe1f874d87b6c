#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpGet.h"

namespace eng {

// The thread behind HttpGet: one curl multi handle, transfers added from any thread. Lives
// until the process exits; what is still running then is abandoned without a call.
class HttpWorker {
 public:
  using Deliver = std::function<void(HttpResult)>;

  static HttpWorker& Get();
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  // `refusal` not empty: no transfer, the result is that error.
  void Add(std::string url, HttpOptions options, std::string refusal, Deliver deliver);

 private:
  struct Request {
    std::string url;
    HttpOptions options;
    std::string refusal;
    Deliver deliver;
  };
  struct Transfer;

  HttpWorker();
  void run();
  void start(Request& request);
  void finish(Transfer& transfer, int code);

  void* multi_ = nullptr;  // CURLM*, kept out of this header
  std::mutex mutex_;
  std::vector<Request> incoming_;
  bool stop_ = false;
  std::vector<std::unique_ptr<Transfer>> transfers_;  // worker thread only
  std::thread thread_;
};

}  // namespace eng
