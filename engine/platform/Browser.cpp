/*
 * Checks a URL, records it and hands it to xdg-open in a child process. Open and IsOpenable share
 * one check, so they accept the same URLs. The last accepted URL is guarded by the mutex, while
 * the launch switch is atomic and read without it.
 */
#include "engine/platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/net/Url.h"
#include "engine/platform/Log.h"

extern char** environ;

namespace eng {

namespace {

std::atomic<bool> launching{true};
std::mutex mutex;
std::string last;

bool launch(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp searches PATH and returns the error number itself, so errno is not consulted
  // here.
  int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    LogError("cannot start the browser: " + std::string(std::strerror(error)));
    return false;
  }
  // Reap the opener so it does not linger as a zombie.
  std::thread([pid] {
    // waitpid blocks until the opener exits, hence the separate thread; an interrupting signal
    // only restarts the wait.
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

std::optional<Url> webPage(std::string_view url) {
  auto parsed = Url::Parse(url);
  if (parsed && parsed->scheme != "http" && parsed->scheme != "https") return std::nullopt;
  return parsed;
}

}  // namespace

bool Browser::IsOpenable(std::string_view url) { return webPage(url).has_value(); }

bool Browser::Open(const std::string& url) {
  auto page = webPage(url);
  if (!page) {
    LogError("refusing to open a URL that is not plain http or https");
    return false;
  }
  {
    std::lock_guard lock(mutex);
    // Recorded before the launch, so it stays even when xdg-open cannot start.
    last = url;
  }
  LogInfo("opening " + page->origin());  // the rest may carry tokens
  return !launching || launch(url);
}

void Browser::SetLaunchEnabled(bool enabled) { launching = enabled; }

std::string Browser::lastOpened() {
  std::lock_guard lock(mutex);
  return last;
}

void Browser::ResetForTests() {
  std::lock_guard lock(mutex);
  last.clear();
}

}  // namespace eng
