#pragma once
#include <string>

// Certificates made by tests/server/make-certs.sh at test time, once per process, in a fresh temp
// dir. Every key file is an unencrypted PEM readable by the owner only; every cert file is PEM.
struct TestCertPaths {
  std::string dir;
  std::string caCert;            // the CA the tests trust
  std::string serverCert;        // by caCert, for 127.0.0.1 (IP SAN) and localhost (DNS SAN)
  std::string serverKey;
  std::string otherCaCert;       // an unrelated CA
  std::string otherCaServerCert; // by otherCaCert, for 127.0.0.1 and localhost
  std::string otherCaServerKey;
  std::string wrongHostCert;     // by caCert, for the name "other.example" only
  std::string wrongHostKey;
};

class TestCerts {
 public:
  // Makes them on the first call; throws std::runtime_error when make-certs.sh fails.
  static const TestCertPaths& Make();
};
