/*
 * Answers whether the device is online, either with the fixed mode or by combining two system
 * sources. The routing tables under /proc give the names of interfaces with a live route, and
 * getifaddrs gives each interface's state and addresses; one interface must satisfy both. The mode
 * is the only state kept, and Auto asks the system afresh on each call.
 */
#include "engine/platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <vector>

namespace eng {

namespace {

constexpr unsigned long kRouteUp = 0x1;  // RTF_UP

std::atomic<ReachabilityMode> currentMode{ReachabilityMode::Auto};

// A file that cannot be opened reads as empty text, which yields no routes.
std::string readAll(const char* path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Adds the interface of every line whose flags field (at `flagsField`) has the up bit; the
// interface is field `ifaceField` (negative counts from the end).
void collectRoutes(std::string_view table, int ifaceField, int flagsField, bool header, std::set<std::string>& out) {
  std::istringstream lines{std::string(table)};
  std::string line;
  if (header) std::getline(lines, line);
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> fields;
    for (std::string word; words >> word;) fields.push_back(word);
    int count = static_cast<int>(fields.size());
    // In a ten-field IPv6 line, -1 becomes index 9, the last field.
    int iface = ifaceField < 0 ? count + ifaceField : ifaceField;
    // Lines too short to hold both fields are skipped, so the indexing below stays in range.
    if (iface < 0 || iface >= count || flagsField >= count) continue;
    unsigned long flags = 0;
    try {
      // The flags are hexadecimal text: "0003" parses to 3, whose lowest bit marks the route as
      // up. Text that does not parse drops only its own line.
      flags = std::stoul(fields[static_cast<std::size_t>(flagsField)], nullptr, 16);
    } catch (const std::exception&) {
      continue;
    }
    if (flags & kRouteUp) out.insert(fields[static_cast<std::size_t>(iface)]);
  }
}

bool anyRoutedInterfaceUp() {
  auto routed = Reachability::RoutedInterfaces(readAll("/proc/net/route"), readAll("/proc/net/ipv6_route"));
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  bool online = false;
  for (ifaddrs* entry = list; entry && !online; entry = entry->ifa_next) {
    unsigned flags = entry->ifa_flags;
    bool usable = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    // getifaddrs may list an entry without an address, hence the null check before the family is
    // read.
    bool addressed = entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    online = usable && addressed && entry->ifa_name && routed.count(entry->ifa_name);
  }
  ::freeifaddrs(list);
  return online;
}

}  // namespace

void Reachability::SetMode(ReachabilityMode mode) { currentMode = mode; }

ReachabilityMode Reachability::mode() { return currentMode; }

std::optional<ReachabilityMode> Reachability::ParseMode(std::string_view text) {
  if (text == "auto") return ReachabilityMode::Auto;
  if (text == "online") return ReachabilityMode::Online;
  if (text == "offline") return ReachabilityMode::Offline;
  return std::nullopt;
}

bool Reachability::IsOnline() {
  switch (currentMode.load()) {
    case ReachabilityMode::Online: return true;
    case ReachabilityMode::Offline: return false;
    case ReachabilityMode::Auto: break;
  }
  return anyRoutedInterfaceUp();
}

// The set merges both tables, so an interface routed over IPv4 and IPv6 appears once. Loopback can
// be among the names; anyRoutedInterfaceUp leaves it out later.
std::set<std::string> Reachability::RoutedInterfaces(std::string_view ipv4Routes, std::string_view ipv6Routes) {
  std::set<std::string> out;
  // /proc/net/route: a header, then "Iface Destination Gateway Flags ...".
  collectRoutes(ipv4Routes, 0, 3, true, out);
  // /proc/net/ipv6_route: no header, ten fields, flags ninth, device last.
  collectRoutes(ipv6Routes, -1, 8, false, out);
  return out;
}

}  // namespace eng
