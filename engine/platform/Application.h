#pragma once
#include <string>

namespace eng {

// Facts about the installed app.
class Application {
 public:
  static std::string identifier() { return "com.tezro.games"; }
  static std::string version();
  // Overrides the built-in version (tests of the update check, an option of the app).
  static void SetVersion(std::string version);
};

}  // namespace eng
