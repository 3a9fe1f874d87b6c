#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace eng {

enum class ReachabilityMode { Auto, Online, Offline };

// Whether the device has a network. Auto asks the system: some interface other than loopback is
// up and running and carries a route. Online and Offline are fixed answers (tests, an option).
// Safe to call from any thread.
class Reachability {
 public:
  static void SetMode(ReachabilityMode mode);
  static ReachabilityMode mode();
  // "auto", "online" or "offline".
  static std::optional<ReachabilityMode> ParseMode(std::string_view text);
  static bool IsOnline();
  // Interfaces with a route that is up, from the text of /proc/net/route and /proc/net/ipv6_route.
  static std::set<std::string> RoutedInterfaces(std::string_view ipv4Routes, std::string_view ipv6Routes);
};

}  // namespace eng
