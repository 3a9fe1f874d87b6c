#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// An absolute ws, wss, http or https URL taken apart. Strict on purpose: no user info, no
// spaces or control characters, host names of letters, digits, '-' and '.', bracketed IPv6.
struct Url {
  std::string scheme;   // lower case
  std::string host;     // without IPv6 brackets
  std::uint16_t port = 0;
  std::string target;   // path and query, at least "/"; the fragment dropped
  bool hostIsIp = false;

  // nullopt with `error` set when the text is not such a URL.
  static std::optional<Url> Parse(std::string_view text, std::string* error = nullptr);

  bool secure() const { return scheme == "wss" || scheme == "https"; }
  // "host:port" with IPv6 brackets, as a Host header wants it.
  std::string authority() const;
  // scheme://host:port, for log lines (the target may carry what logs should not).
  std::string origin() const;
};

}  // namespace eng
