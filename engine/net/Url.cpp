/*
 * Splits a URL into scheme, host, port and target, and puts the parts back together as text. Parse
 * works from left to right and stops at the first part that breaks a rule, reporting through
 * refuse, which returns nullopt and fills the error text when the caller gave a place for it.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <array>
#include <boost/asio/ip/address.hpp>
#include <cctype>
#include <charconv>

namespace eng {

namespace {

struct SchemeInfo {
  std::string_view name;
  std::uint16_t port;
};
constexpr std::array<SchemeInfo, 4> kSchemes{{{"ws", 80}, {"wss", 443}, {"http", 80}, {"https", 443}}};

std::optional<Url> refuse(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

bool hostNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The digit limit refuses longer text even when the value would fit, such as 000080; the end check
// refuses 80a, and the range check 0 and 65536.
bool parsePort(std::string_view digits, std::uint16_t& port) {
  unsigned value = 0;
  if (digits.empty() || digits.size() > 5) return false;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size() || value < 1 || value > 65535) return false;
  port = static_cast<std::uint16_t>(value);
  return true;
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text, std::string* error) {
  // After this loop the text is printable ASCII without spaces, so the later steps need not deal
  // with other bytes.
  for (char c : text) {
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7f) return refuse(error, "URL has a space, control or non-ASCII character");
  }
  auto sep = text.find("://");
  if (sep == std::string_view::npos) return refuse(error, "URL has no scheme");
  Url url;
  url.scheme = lower(text.substr(0, sep));
  auto known = std::find_if(kSchemes.begin(), kSchemes.end(), [&](const SchemeInfo& s) { return s.name == url.scheme; });
  if (known == kSchemes.end()) return refuse(error, "URL scheme \"" + url.scheme + "\" is not allowed");
  url.port = known->port;

  auto rest = text.substr(sep + 3);
  // The authority ends at the first of these, so an @ in the path or query is not taken for user
  // info.
  auto authorityEnd = rest.find_first_of("/?#");
  auto authority = rest.substr(0, authorityEnd);
  auto tail = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
  if (authority.find('@') != std::string_view::npos) return refuse(error, "URL carries user info");

  std::string_view portText;
  bool hasPort = false;
  // An IPv6 address has colons of its own, so its port is looked for after the closing bracket.
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    if (close == std::string_view::npos) return refuse(error, "URL has an unclosed IPv6 address");
    url.host = std::string(authority.substr(1, close - 1));
    boost::system::error_code ec;
    boost::asio::ip::make_address_v6(url.host, ec);
    if (ec) return refuse(error, "URL has a bad IPv6 address");
    url.hostIsIp = true;
    auto after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return refuse(error, "URL has junk after its IPv6 address");
      hasPort = true;
      portText = after.substr(1);
    }
  } else {
    // Splits at the first colon; with a:80:90 the port text becomes 80:90, which parsePort
    // refuses.
    auto colon = authority.find(':');
    url.host = lower(authority.substr(0, colon));
    if (colon != std::string_view::npos) {
      hasPort = true;
      portText = authority.substr(colon + 1);
    }
    if (url.host.empty() || !std::all_of(url.host.begin(), url.host.end(), hostNameChar))
      return refuse(error, "URL has a bad host");
    boost::system::error_code ec;
    boost::asio::ip::make_address_v4(url.host, ec);
    url.hostIsIp = !ec;
  }
  // Without a colon the scheme's port stays; a colon with nothing after it is refused.
  if (hasPort && !parsePort(portText, url.port)) return refuse(error, "URL has a bad port");

  tail = tail.substr(0, tail.find('#'));
  // A tail of ?a=1#top becomes /?a=1, and an empty one becomes /.
  if (tail.empty() || tail.front() == '?') url.target = "/";
  url.target.append(tail);
  return url;
}

std::string Url::authority() const {
  // In a parsed URL a colon in the host means IPv6: ::1 with port 443 gives [::1]:443.
  auto h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  return h + ":" + std::to_string(port);
}

std::string Url::origin() const { return scheme + "://" + authority(); }

}  // namespace eng
