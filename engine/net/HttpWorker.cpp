/*
 * Runs HTTP transfers on one background thread around a curl multi handle. Add puts a request in
 * incoming_ under the mutex and wakes the thread; run takes the waiting batch, start turns a
 * request into a Transfer or answers its refusal, and finish turns curl's outcome into an
 * HttpResult for the deliver callback. The mutex guards incoming_ and stop_, while transfers_
 * belongs to the thread until the destructor has joined it.
 */
#include "engine/net/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>

#include "engine/net/TlsConfig.h"
#include "engine/net/Url.h"
#include "engine/platform/Log.h"

namespace eng {

namespace {
// Longest sleep between rounds; curl_multi_wakeup or socket activity ends it sooner.
constexpr int kPollMs = 1000;

CURLM* multiOf(void* handle) { return static_cast<CURLM*>(handle); }

// The URL without its target, which may carry what logs should not.
std::string originOf(const std::string& url) {
  auto parsed = Url::Parse(url);
  return parsed ? parsed->origin() : std::string("a bad URL");
}

// A std::exception leaving the thread function would terminate the process, so it stops here.
void deliverSafely(const HttpWorker::Deliver& deliver, HttpResult result) {
  try {
    deliver(std::move(result));
  } catch (const std::exception& e) {
    LogError(std::string("http: a result handler threw: ") + e.what());
  }
}
}  // namespace

struct HttpWorker::Transfer {
  CURL* easy = nullptr;
  std::string url;
  std::size_t maxBody = 0;
  bool tooBig = false;
  std::string body;
  char errorText[CURL_ERROR_SIZE] = {};
  Deliver deliver;

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }

  // The check runs before the append, so the body stays within maxBody: with a limit of 100 and 90
  // bytes held, 10 more fit and 11 stop the transfer.
  static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    std::size_t bytes = size * count;
    if (t.body.size() + bytes > t.maxBody) {
      t.tooBig = true;
      return 0;  // curl stops the transfer with a write error
    }
    t.body.append(data, bytes);
    return bytes;
  }
};

HttpWorker& HttpWorker::Get() {
  static HttpWorker worker;
  return worker;
}

HttpWorker::HttpWorker() {
  // Logged first so that the log outlives this worker at exit.
  LogDebug("http: worker starting");
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  thread_ = std::thread([this] { run(); });
}

// The wakeup cuts the poll short, so the join does not wait out kPollMs. After the join the thread
// no longer uses transfers_, and the easy handles leave the multi handle before either is cleaned
// up.
HttpWorker::~HttpWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  curl_multi_wakeup(multiOf(multi_));
  thread_.join();
  for (auto& t : transfers_) curl_multi_remove_handle(multiOf(multi_), t->easy);
  transfers_.clear();
  curl_multi_cleanup(multiOf(multi_));
  curl_global_cleanup();
}

void HttpWorker::Add(std::string url, HttpOptions options, std::string refusal, Deliver deliver) {
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back({std::move(url), options, std::move(refusal), std::move(deliver)});
  }
  curl_multi_wakeup(multiOf(multi_));
}

void HttpWorker::run() {
  for (;;) {
    std::vector<Request> batch;
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
      // Taking the batch out under the lock lets start run callbacks without holding it, so a
      // callback may call Add again.
      batch.swap(incoming_);
    }
    for (auto& request : batch) start(request);

    int running = 0;
    curl_multi_perform(multiOf(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multiOf(multi_), &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](auto& t) { return t->easy == msg->easy_handle; });
      if (it == transfers_.end()) continue;
      std::unique_ptr<Transfer> done = std::move(*it);
      transfers_.erase(it);
      curl_multi_remove_handle(multiOf(multi_), done->easy);
      finish(*done, msg->data.result);
    }
    curl_multi_poll(multiOf(multi_), nullptr, 0, kPollMs, nullptr);
  }
}

void HttpWorker::start(Request& request) {
  auto t = std::make_unique<Transfer>();
  t->url = std::move(request.url);
  t->deliver = std::move(request.deliver);
  if (!request.refusal.empty()) {
    HttpResult result;
    result.error = request.refusal;
    LogWarning("http: GET refused: " + request.refusal);
    return deliverSafely(t->deliver, std::move(result));
  }
  t->maxBody = request.options.maxBodyBytes;
  t->easy = curl_easy_init();
  if (!t->easy) return finish(*t, CURLE_FAILED_INIT);
  CURL* e = t->easy;
  auto caFile = TlsConfig::CaFile();
  curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect could otherwise lead to a protocol that the URL check had ruled out.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, request.options.maxRedirects);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.options.connectTimeout.count()));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(request.options.totalTimeout.count()));
  // Refuses a body whose announced size is too large; OnData catches one whose size is not known
  // in advance.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBody));
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, caFile.c_str());
  // Keeps curl from using signals for timeouts, which do not suit a program with several threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "tezro");
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
  // curl keeps this raw pointer. It stays valid when t moves into transfers_, since the Transfer
  // itself stays in place on the heap.
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  if (curl_multi_add_handle(multiOf(multi_), e) != CURLM_OK) return finish(*t, CURLE_FAILED_INIT);
  transfers_.push_back(std::move(t));
}

void HttpWorker::finish(Transfer& t, int code) {
  HttpResult result;
  if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &result.status);
  auto curlCode = static_cast<CURLcode>(code);
  // The size case comes first, because a stop by OnData reaches here as a plain write error.
  if (t.tooBig || curlCode == CURLE_FILESIZE_EXCEEDED) {
    result.error = "the body is larger than " + std::to_string(t.maxBody) + " bytes";
  } else if (curlCode != CURLE_OK) {
    result.error = curl_easy_strerror(curlCode);
    if (t.errorText[0]) result.error.append(": ").append(t.errorText);
  } else if (result.status < 200 || result.status > 299) {
    result.error = "HTTP status " + std::to_string(result.status);
    // A reply such as 404 is an error but keeps its body, unlike a failed transfer.
    result.body = std::move(t.body);
  } else {
    result.ok = true;
    result.body = std::move(t.body);
  }
  if (!result.ok) LogWarning("http: GET " + originOf(t.url) + " failed: " + result.error);
  deliverSafely(t.deliver, std::move(result));
}

}  // namespace eng
