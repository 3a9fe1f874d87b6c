#pragma once
#include <string>
#include <string_view>

namespace eng {

// Opens web pages in the system's browser. Only well-formed http and https URLs (no spaces,
// control characters or user info) are accepted; anything else is refused and logged. No shell
// is involved.
class Browser {
 public:
  static bool Open(const std::string& url);
  static bool IsOpenable(std::string_view url);
  // Tests turn launching off; accepted URLs are still recorded.
  static void SetLaunchEnabled(bool enabled);
  // The last URL Open accepted; "" when none.
  static std::string lastOpened();
  static void ResetForTests();
};

}  // namespace eng
