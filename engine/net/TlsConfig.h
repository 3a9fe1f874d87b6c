#pragma once
#include <string>

namespace eng {

// Trust settings shared by every TLS connection of the process. Verification itself is never
// optional; only the trust anchors can change.
class TlsConfig {
 public:
  // A PEM file of CA certificates to trust instead of the system store; empty: system store.
  static void SetCaFile(const std::string& path);
  // Whether `path` is a readable file with at least one PEM certificate; else a reason.
  static bool CheckCaFile(const std::string& path, std::string& error);
  static std::string CaFile();
};

}  // namespace eng
