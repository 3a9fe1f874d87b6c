#pragma once
#include <string>

namespace eng {

// The device's key-value settings: integers and strings under case-sensitive keys, kept in
// <dataDir>/settings.db (mode 0600). Every Set is on disk when it returns. A missing key reads
// 0 or "". Until Open succeeds the values live in memory only (tests, or a data directory
// that cannot be written), so game code can call these from anywhere at any time.
class Settings {
 public:
  // Opens (creating if needed) the store in an existing directory; false, logged, on failure.
  // A damaged file is reported, moved aside to settings.db.damaged and replaced by an empty one.
  static bool Open(const std::string& dataDir);
  static void Close();
  // Whether the values go to disk (Open succeeded and Close has not been called).
  static bool onDisk();

  static int GetInt(const std::string& key);
  static bool SetInt(const std::string& key, int value);
  static std::string GetString(const std::string& key);
  static bool SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  // Removes every key, secrets included.
  static bool DeleteAll();

  // Strings stored encrypted with the install's key (<dataDir>/install.key). A value that does
  // not decrypt reads "" (logged by key name; values of secrets are never logged).
  static bool SetSecretString(const std::string& key, const std::string& value);
  static std::string GetSecretString(const std::string& key);
  // False when a value is stored under `key` that does not open as a secret (a damaged or lost
  // install key, a value in clear); nothing is logged.
  static bool SecretOpens(const std::string& key);
};

}  // namespace eng
