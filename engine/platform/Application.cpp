/*
 * Keeps a version override under a mutex, so threads may set and read it concurrently; an empty
 * override restores "1.0".
 */
#include "engine/platform/Application.h"

#include <mutex>

namespace eng {

namespace {
std::mutex mutex;
std::string overridden;
}  // namespace

std::string Application::version() {
  std::lock_guard lock(mutex);
  return overridden.empty() ? "1.0" : overridden;
}

void Application::SetVersion(std::string version) {
  std::lock_guard lock(mutex);
  overridden = std::move(version);
}

}  // namespace eng
