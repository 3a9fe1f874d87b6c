#pragma once
#include <string>

namespace eng {

// The user's data directory: settings, the install key and the device id live here.
class DataDir {
 public:
  // $XDG_DATA_HOME/tezro, or ~/.local/share/tezro.
  static std::string Default();
  // Makes `path` (the default when empty) the data directory, creating it mode 0700 if missing
  // and tightening an existing one of ours to 0700; false, logged, when it cannot be created.
  static bool Use(const std::string& path = "");
  // The same without the log: false with a one-line reason in `error`.
  static bool Use(const std::string& path, std::string& error);
  // The directory in use; "" until Use succeeded.
  static std::string path();
};

}  // namespace eng
