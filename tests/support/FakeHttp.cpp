/*
 * Queues the callbacks of HTTP requests and completes them one by one, oldest first, when a test
 * supplies a result. The returned fetcher points to this object, which must outlive it.
 */
#include "tests/support/FakeHttp.h"

#include <stdexcept>

HttpFetcher FakeHttp::fetcher() {
  return [this](const std::string& url, const eng::HttpOptions& options, std::function<void(const eng::HttpResult&)> done) {
    urls_.push_back(url);
    options_.push_back(options);
    pending_.push_back(std::move(done));
  };
}

void FakeHttp::Answer(const eng::HttpResult& result) {
  if (pending_.empty()) throw std::logic_error("no HTTP request to answer");
  auto done = std::move(pending_.front());
  // Removed before the call, so a callback may start another request.
  pending_.pop_front();
  done(result);
}

void FakeHttp::AnswerBody(const std::string& body, long status) {
  const bool ok = status >= 200 && status < 300;
  Answer({ok, status, body, ok ? "" : "HTTP status " + std::to_string(status)});
}

void FakeHttp::Fail(const std::string& error) { Answer({false, 0, "", error}); }
