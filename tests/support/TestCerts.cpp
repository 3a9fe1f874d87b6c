/*
 * Runs make-certs.sh three times to build the certificate sets the TLS tests need: a trusted one,
 * one from an unrelated CA, and one from the trusted CA for another host name. Make() keeps the
 * result in a function-local static, so later calls return the same paths.
 */
#include "tests/support/TestCerts.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kMakeCerts = fs::path(TEZRO_TEST_SERVER_DIR) / "make-certs.sh";

// make-certs.sh for `dir`, with `env` settings before it; its errors go to our stderr.
void makeCerts(const fs::path& dir, const std::vector<std::string>& env, const std::vector<std::string>& names) {
  fs::create_directories(dir);
  // Builds the command "env", settings, script, folder, names. For the unrelated CA that is env,
  // "CA_NAME=Unrelated Test CA", the script and the other-ca folder, with no names.
  std::vector<std::string> argv = {"env"};
  argv.insert(argv.end(), env.begin(), env.end());
  argv.push_back(kMakeCerts.string());
  argv.push_back(dir.string());
  argv.insert(argv.end(), names.begin(), names.end());
  if (const int status = ChildProcess({argv, ""}).Wait(std::chrono::seconds(30)); status != 0)
    throw std::runtime_error("make-certs.sh failed for " + dir.string() + " with status " + std::to_string(status));
}

TestCertPaths makeAll(const fs::path& dir) {
  const fs::path otherCa = dir / "other-ca", wrongHost = dir / "wrong-host";
  // Must run first: the copy below needs the ca.pem and ca.key it writes.
  makeCerts(dir, {}, {});
  makeCerts(otherCa, {"CA_NAME=Unrelated Test CA"}, {});
  // Signed by the trusted CA, which make-certs.sh takes from the folder it writes to.
  fs::create_directories(wrongHost);
  // copy_file throws if a source is missing or the target already exists; the fresh scratch
  // directory rules out the second.
  for (const char* file : {"ca.pem", "ca.key"}) fs::copy_file(dir / file, wrongHost / file);
  makeCerts(wrongHost, {}, {"DNS:other.example"});

  TestCertPaths p;
  p.dir = dir.string();
  p.caCert = (dir / "ca.pem").string();
  p.serverCert = (dir / "server.pem").string();
  p.serverKey = (dir / "server.key").string();
  p.otherCaCert = (otherCa / "ca.pem").string();
  p.otherCaServerCert = (otherCa / "server.pem").string();
  p.otherCaServerKey = (otherCa / "server.key").string();
  p.wrongHostCert = (wrongHost / "server.pem").string();
  p.wrongHostKey = (wrongHost / "server.key").string();
  return p;
}

// The directory goes when the test process ends.
struct Holder {
  // Must stay declared before paths: members are initialized in this order, and makeAll needs the
  // directory.
  ScratchDir dir;
  TestCertPaths paths = makeAll(dir.path());
};

}  // namespace

const TestCertPaths& TestCerts::Make() {
  // Initialized once, even with several threads calling. If makeAll throws, the directory is
  // removed again and the next call starts over.
  static Holder holder;
  return holder.paths;
}
