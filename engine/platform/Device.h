#pragma once
#include <string>

namespace eng {

// Facts about the device the game code reports to the server.
class Device {
 public:
  // 32 hex digits, stable for the install: kept in <data dir>/device.id, apart from the settings
  // (signing out deletes every setting). Without a data directory, stable for this run only.
  static std::string uniqueId();
  static std::string model();
  static std::string operatingSystem();
};

}  // namespace eng
