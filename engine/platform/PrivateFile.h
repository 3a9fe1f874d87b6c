#pragma once
#include <optional>
#include <string>

namespace eng {

// Small files only this user may read (mode 0600), written whole and durably.
class PrivateFile {
 public:
  static std::optional<std::string> Read(const std::string& path);
  // Stores `content` unless the file already exists; returns what the file holds afterwards
  // (so two racing creators agree), nullopt on failure.
  static std::optional<std::string> CreateOnce(const std::string& path, const std::string& content);
  // Atomically replaces the file's content.
  static bool Replace(const std::string& path, const std::string& content);
  // Creates the file empty if missing and narrows its mode to 0600; false when that fails.
  static bool Restrict(const std::string& path);
};

}  // namespace eng
