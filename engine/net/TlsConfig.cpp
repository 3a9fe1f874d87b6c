#include "engine/net/TlsConfig.h"

#include <mutex>

namespace eng {

namespace {
std::mutex& mutex() {
  static std::mutex m;
  return m;
}
std::string& caFile() {
  static std::string path;
  return path;
}
}  // namespace

void TlsConfig::SetCaFile(const std::string& path) {
  std::lock_guard lock(mutex());
  caFile() = path;
}

std::string TlsConfig::CaFile() {
  std::lock_guard lock(mutex());
  return caFile();
}

}  // namespace eng
