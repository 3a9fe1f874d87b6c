/*
 * Supplies the device id and a description of the system. uniqueId looks for the id in the
 * directory DataDir holds at that moment and otherwise falls back to one kept in memory. Its mutex
 * covers the whole lookup, so threads of this process take turns at the file.
 */
#include "engine/platform/Device.h"

#include <openssl/rand.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/platform/PrivateFile.h"

namespace eng {

namespace {

constexpr std::size_t kIdBytes = 16;

std::string randomId() {
  unsigned char bytes[kIdBytes];
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    LogError("no random source for the device id");
    std::abort();
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (unsigned char b : bytes) {
    // High half first: byte 0x3f adds "3f", and 16 bytes give 32 digits.
    id += kHex[b >> 4];
    id += kHex[b & 15];
  }
  return id;
}

bool wellFormed(const std::string& id) {
  return id.size() == 2 * kIdBytes &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Returns "" when CreateOnce gives nothing or a damaged id cannot be replaced, which sends
// uniqueId to its in-memory id.
std::string idInFile(const std::string& path) {
  auto stored = PrivateFile::CreateOnce(path, randomId());
  if (stored && wellFormed(*stored)) return *stored;
  if (stored) {
    // A torn or edited file: the install gets a new identity rather than a broken one.
    LogError("device id in " + path + " is damaged; making a new one");
    std::string id = randomId();
    if (PrivateFile::Replace(path, id)) return id;
  }
  return "";
}

utsname systemName() {
  utsname name{};
  // Empty fields on failure make model return "desktop" and operatingSystem "unknown".
  if (::uname(&name) != 0) return utsname{};
  return name;
}

}  // namespace

std::string Device::uniqueId() {
  static std::mutex mutex;
  static std::string runId;
  std::lock_guard lock(mutex);
  std::string dir = DataDir::path();
  if (!dir.empty())
    if (std::string id = idInFile(dir + "/device.id"); !id.empty()) return id;
  // The run id is drawn, and the warning logged, only once. Later calls still try the file first,
  // so the id can change once DataDir::Use succeeds.
  if (runId.empty()) {
    LogWarning("no data directory for the device id; using one for this run only");
    runId = randomId();
  }
  return runId;
}

std::string Device::model() {
  std::string machine = systemName().machine;
  return machine.empty() ? "desktop" : "desktop " + machine;
}

std::string Device::operatingSystem() {
  utsname name = systemName();
  std::string os = name.sysname;
  if (os.empty()) return "unknown";
  return os + " " + name.release;
}

}  // namespace eng
