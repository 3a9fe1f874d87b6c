/*
 * Checks a URL and hands the request to HttpWorker, with a callback that brings the result back to
 * the right thread. A URL that does not pass still goes to the worker, carrying its refusal, so
 * its error arrives the same way as other results.
 */
#include "engine/net/HttpGet.h"

#include "engine/Engine.h"
#include "engine/net/HttpWorker.h"
#include "engine/net/Url.h"
#include "engine/platform/Log.h"

namespace eng {

void HttpGet::Fetch(const std::string& url, std::function<void(const HttpResult&)> done, HttpOptions options) {
  std::string refusal;
  auto parsed = Url::Parse(url, &refusal);
  if (parsed && parsed->scheme != "http" && parsed->scheme != "https") refusal = "only http and https URLs are fetched";

  if (!done) done = [](const HttpResult&) {};
  HttpWorker::Deliver deliver;
  if (Engine::Exists()) {
    // The poster is fetched here, on the calling thread, so the worker needs no Engine::Get later.
    deliver = [poster = Engine::Get().mainThread().poster(), done = std::move(done)](HttpResult result) {
      bool queued = poster.Post([done, result = std::move(result)] { done(result); });
      if (!queued) LogDebug("http: the engine is gone, result dropped");
    };
  } else {
    deliver = [done = std::move(done)](HttpResult result) { done(result); };
  }
  HttpWorker::Get().Add(url, options, std::move(refusal), std::move(deliver));
}

}  // namespace eng
