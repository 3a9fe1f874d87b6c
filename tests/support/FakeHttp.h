#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/NetworkCheck.h"

// Stands in for the HTTP server behind an HttpFetcher: records every request and holds its
// callback until the test answers it, on the test's (main) thread.
class FakeHttp {
 public:
  HttpFetcher fetcher();

  const std::vector<std::string>& urls() const { return urls_; }
  const std::vector<eng::HttpOptions>& options() const { return options_; }
  std::size_t pending() const { return pending_.size(); }

  // Answers the oldest open request.
  void Answer(const eng::HttpResult& result);
  void AnswerBody(const std::string& body, long status = 200);
  void Fail(const std::string& error = "Couldn't connect to server");

 private:
  std::vector<std::string> urls_;
  std::vector<eng::HttpOptions> options_;
  std::deque<std::function<void(const eng::HttpResult&)>> pending_;
};
