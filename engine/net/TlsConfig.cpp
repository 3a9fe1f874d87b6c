/*
 * Keeps one CA file path for the process behind a mutex, and can test whether a file holds a PEM
 * certificate. Setting or reading the path does not run that test.
 */
#include "engine/net/TlsConfig.h"

#include <cstdio>
#include <memory>
#include <mutex>

#include <openssl/pem.h>
#include <openssl/x509.h>

namespace eng {

namespace {
std::mutex& mutex() {
  static std::mutex m;
  return m;
}
std::string& caFile() {
  static std::string path;
  return path;
}
}  // namespace

void TlsConfig::SetCaFile(const std::string& path) {
  std::lock_guard lock(mutex());
  caFile() = path;
}

bool TlsConfig::CheckCaFile(const std::string& path, std::string& error) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    error = "cannot read the CA file " + path;
    return false;
  }
  // Reads up to the first certificate and no further, so later ones are not checked.
  X509* cert = PEM_read_X509(file.get(), nullptr, nullptr, nullptr);
  if (!cert) {
    error = "the CA file " + path + " holds no PEM certificate";
    return false;
  }
  X509_free(cert);
  return true;
}

std::string TlsConfig::CaFile() {
  std::lock_guard lock(mutex());
  return caFile();
}

}  // namespace eng
