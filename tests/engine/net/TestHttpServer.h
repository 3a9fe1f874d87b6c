#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

// An HTTP (or, with a certificate, HTTPS) server on 127.0.0.1 and a free port, on its own
// thread, answering fixed replies by request target. Unknown targets get 404.
class TestHttpServer {
 public:
  struct Reply {
    Reply(int status = 200, std::string body = "", std::string location = "", bool chunked = false,
          std::chrono::milliseconds delay = {})
        : status(status), body(std::move(body)), location(std::move(location)), chunked(chunked), delay(delay) {}
    int status;
    std::string body;
    std::string location;  // a Location header when not empty
    bool chunked;          // no Content-Length
    std::chrono::milliseconds delay;
  };
  struct Options {
    Options(std::map<std::string, Reply> routes, std::string certFile = "", std::string keyFile = "")
        : routes(std::move(routes)), certFile(std::move(certFile)), keyFile(std::move(keyFile)) {}
    std::map<std::string, Reply> routes;
    std::string certFile;  // empty: plain http
    std::string keyFile;
  };
  struct State;  // opaque; public for the server's own coroutines
  explicit TestHttpServer(Options options);
  ~TestHttpServer();

  // http(s)://127.0.0.1:port + target
  std::string url(const std::string& target) const;
  int requests() const;

 private:
  std::unique_ptr<State> state_;
};
