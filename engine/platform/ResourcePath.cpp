/*
 * Turns a resource name into a file path in two stages: IsSafe judges the text alone, then the
 * path is compared with the root after links are resolved.
 */
#include "engine/platform/ResourcePath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace eng {

namespace {

namespace fs = std::filesystem;

}  // namespace

bool ResourcePath::IsSafe(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  for (char c : path) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
    // characters.
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || c == '\\') return false;
  }
  // The bound is <= so that a trailing slash is caught: for "a/" the second round starts at 2, the
  // size, and finds an empty step.
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = std::min(path.find('/', start), path.size());
    std::string_view step = path.substr(start, end - start);
    if (step.empty() || step == "." || step == "..") return false;
    start = end + 1;
  }
  return true;
}

namespace {

// Whether `file`, with links resolved, lies strictly below `root`.
bool below(const fs::path& file, const fs::path& root) {
  std::error_code ec;
  fs::path realRoot = fs::weakly_canonical(root, ec);
  if (ec) return false;
  fs::path realFile = fs::weakly_canonical(file, ec);
  if (ec) return false;
  // Compares whole path steps, not characters, so /data/res2 does not count as below /data/res.
  auto [rootEnd, fileAt] = std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end());
  return rootEnd == realRoot.end() && fileAt != realFile.end();
}

}  // namespace

std::optional<std::string> ResourcePath::Resolve(std::string_view path, std::string_view extension,
                                                 const std::string& root) {
  if (!IsSafe(path)) return std::nullopt;
  std::string file = root + "/" + std::string(path) + std::string(extension);
  if (!below(file, root)) return std::nullopt;
  return file;
}

}  // namespace eng
