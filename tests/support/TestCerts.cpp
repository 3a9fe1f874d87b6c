#include "tests/support/TestCerts.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

std::string makeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tezro-certs-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp dir for test certificates");
  return pattern;
}

void run(const TestCertPaths& p, const std::string& command) {
  std::string line = "cd '" + p.dir + "' && " + command + " >>openssl.log 2>&1";
  if (std::system(line.c_str()) != 0)
    throw std::runtime_error("openssl failed: " + command + " (see " + p.dir + "/openssl.log)");
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
}

constexpr const char* kNewKey = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";

void makeCa(const TestCertPaths& p, const std::string& name, const std::string& cn) {
  run(p, std::string("openssl req -x509 ") + kNewKey + " -keyout " + name + ".key -out " + name +
             ".pem -days 3 -subj '/CN=" + cn + "' -addext basicConstraints=critical,CA:TRUE" +
             " -addext keyUsage=critical,keyCertSign,cRLSign");
}

void makeLeaf(const TestCertPaths& p, const std::string& name, const std::string& ca, const std::string& cn,
              const std::string& altNames) {
  writeFile(p.dir + "/" + name + ".ext", "subjectAltName=" + altNames +
                                             "\nbasicConstraints=CA:FALSE\n"
                                             "keyUsage=critical,digitalSignature\n"
                                             "extendedKeyUsage=serverAuth\n");
  run(p, std::string("openssl req ") + kNewKey + " -keyout " + name + ".key -out " + name + ".csr -subj '/CN=" +
             cn + "'");
  run(p, "openssl x509 -req -in " + name + ".csr -CA " + ca + ".pem -CAkey " + ca + ".key -CAcreateserial -out " +
             name + ".pem -days 3 -extfile " + name + ".ext");
}

TestCertPaths makeAll() {
  TestCertPaths p;
  p.dir = makeTempDir();
  makeCa(p, "ca", "Tezro Test CA");
  makeCa(p, "other-ca", "Unrelated Test CA");
  makeLeaf(p, "server", "ca", "127.0.0.1", "IP:127.0.0.1,DNS:localhost");
  makeLeaf(p, "other-ca-server", "other-ca", "127.0.0.1", "IP:127.0.0.1,DNS:localhost");
  makeLeaf(p, "wrong-host", "ca", "other.example", "DNS:other.example");
  auto at = [&](const std::string& file) { return p.dir + "/" + file; };
  p.caCert = at("ca.pem");
  p.serverCert = at("server.pem");
  p.serverKey = at("server.key");
  p.otherCaCert = at("other-ca.pem");
  p.otherCaServerCert = at("other-ca-server.pem");
  p.otherCaServerKey = at("other-ca-server.key");
  p.wrongHostCert = at("wrong-host.pem");
  p.wrongHostKey = at("wrong-host.key");
  return p;
}

// Removes the directory when the test process ends.
struct Holder {
  TestCertPaths paths = makeAll();
  ~Holder() {
    std::error_code ignored;
    std::filesystem::remove_all(paths.dir, ignored);
  }
};

}  // namespace

const TestCertPaths& TestCerts::Make() {
  static Holder holder;
  return holder.paths;
}
