#include "core/DeploymentConfig.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

using json = nlohmann::json;

constexpr std::array<std::string_view, 3> kServerTypeNames{"Live", "Dev", "Local"};

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Printable ASCII without blanks, quotes or angle brackets: nothing that could split a URL or a log line.
bool IsUrlText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return c > 0x20 && c < 0x7f && c != '"' && c != '<' && c != '>' && c != '\\';
  });
}

// "scheme://authority/rest": the authority must be a checked host with an optional port.
bool HasCheckedAuthority(std::string_view url, std::string_view scheme) {
  std::string_view rest = url.substr(scheme.size());
  std::string_view authority = rest.substr(0, rest.find('/'));
  std::string_view host = authority;
  std::string_view port;
  if (StartsWith(authority, "[")) {
    auto close = authority.find(']');
    if (close == std::string_view::npos) return false;
    host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after[0] != ':') return false;
      port = after.substr(1);
      if (port.empty()) return false;
    }
    return DeploymentConfig::IsIPv6(host) && (port.empty() || DeploymentConfig::IsPort(port));
  }
  if (auto colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
    if (port.empty()) return false;
  }
  return DeploymentConfig::IsHost(host) && (port.empty() || DeploymentConfig::IsPort(port));
}

std::string Text(const json& j, const char* key) {
  if (!j.contains(key)) throw DeploymentConfig::Error(std::string("missing \"") + key + "\"");
  const json& v = j.at(key);
  if (!v.is_string()) throw DeploymentConfig::Error(std::string("\"") + key + "\" must be a string");
  return v.get<std::string>();
}

ServerType ParseServerType(const std::string& text) {
  for (std::size_t i = 0; i < kServerTypeNames.size(); ++i)
    if (text == kServerTypeNames[i]) return static_cast<ServerType>(i);
  throw DeploymentConfig::Error("\"serverType\" must be Live, Dev or Local, not \"" + text + "\"");
}

ConnectionType CheckedConnection(const std::string& text) {
  auto kind = DeploymentConfig::ParseConnection(text);
  if (!kind) throw DeploymentConfig::Error("the connection must be Dev or Local, not \"" + text + "\"");
  return *kind;
}

std::string CheckedBase(const std::string& url) {
  if (!DeploymentConfig::IsBaseUrl(url))
    throw DeploymentConfig::Error("a base URL must be http(s)://host[:port]/... ending in \"/\": \"" + url + "\"");
  return url;
}

std::string CheckedSocket(const std::string& url) {
  if (!DeploymentConfig::IsSocketUrl(url))
    throw DeploymentConfig::Error("the socket URL must be wss://host[:port]/...: \"" + url + "\"");
  return url;
}

}  // namespace

nlohmann::ordered_json GoogleSignInConfig::ToJson() const {
  return {{"appId", appId},           {"api_key", api_key},
          {"firebase_url", firebase_url}, {"project_id", project_id},
          {"storage_bucket", storage_bucket}, {"googleWebAppId", googleWebAppId}};
}

std::string DeploymentConfig::DefaultPath() { return std::string(TEZRO_RESOURCES) + "/config.json"; }

DeploymentConfig DeploymentConfig::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw Error("cannot read the settings file " + path);
  std::stringstream text;
  text << in.rdbuf();
  try {
    return Parse(json::parse(text.str()));
  } catch (const json::exception& e) {
    throw Error(path + ": " + e.what());
  } catch (const Error& e) {
    throw Error(path + ": " + e.what());
  }
}

DeploymentConfig DeploymentConfig::Parse(const json& j) {
  if (!j.is_object()) throw Error("the settings must be a JSON object");
  DeploymentConfig config;
  config.serverType = ParseServerType(Text(j, "serverType"));
  config.connType = CheckedConnection(Text(j, "connection"));

  const json& bases = j.contains("baseUrls") ? j.at("baseUrls") : json();
  if (!bases.is_array() || bases.size() != config.allserver.size())
    throw Error("\"baseUrls\" must list three base URLs (Live, Dev, Local)");
  for (std::size_t i = 0; i < bases.size(); ++i) {
    if (!bases[i].is_string()) throw Error("\"baseUrls\" holds strings only");
    const auto& url = bases[i].get_ref<const std::string&>();
    config.allserver[i] = url.empty() ? url : CheckedBase(url);
  }

  config.socketUrl = CheckedSocket(Text(j, "socketUrl"));
  config.S3URL = Text(j, "S3URL");
  if (!config.S3URL.empty() && !IsBaseUrl(config.S3URL))
    throw Error("\"S3URL\" must be empty or an http(s) prefix ending in \"/\"");

  if (!j.contains("googleSignIn") || !j.at("googleSignIn").is_object())
    throw Error("missing the \"googleSignIn\" object");
  const json& g = j.at("googleSignIn");
  config.googleSignIn = {Text(g, "appId"),      Text(g, "api_key"),        Text(g, "firebase_url"),
                         Text(g, "project_id"), Text(g, "storage_bucket"), Text(g, "googleWebAppId")};
  return config;
}

void DeploymentConfig::Apply(const DeploymentOverrides& overrides) {
  // Checked on a copy so that a bad override leaves the settings as they were.
  DeploymentConfig next = *this;
  if (overrides.connection) next.connType = CheckedConnection(*overrides.connection);
  if (overrides.baseUrl) next.allserver[static_cast<int>(serverType)] = CheckedBase(*overrides.baseUrl);
  if (overrides.socketUrl) next.socketUrl = CheckedSocket(*overrides.socketUrl);
  *this = std::move(next);
}

std::optional<ConnectionType> DeploymentConfig::ParseConnection(const std::string& text) {
  if (text == "Dev") return ConnectionType::ChooseServer;
  if (text == "Local") return ConnectionType::Websocket;
  return std::nullopt;
}

bool DeploymentConfig::IsIPv6(std::string_view host) {
  in6_addr address{};
  return host.find(':') != std::string_view::npos && inet_pton(AF_INET6, std::string(host).c_str(), &address) == 1;
}

bool DeploymentConfig::IsHost(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  if (IsIPv6(host)) return true;
  // A name whose last label is numeric can only be a dotted IPv4 address.
  std::string_view last = host.substr(host.rfind('.') + 1);
  if (!last.empty() && std::all_of(last.begin(), last.end(), [](unsigned char c) { return std::isdigit(c); })) {
    in_addr address{};
    return inet_pton(AF_INET, std::string(host).c_str(), &address) == 1;
  }
  std::size_t start = 0;
  while (start <= host.size()) {
    std::size_t end = std::min(host.find('.', start), host.size());
    std::string_view label = host.substr(start, end - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    if (!std::all_of(label.begin(), label.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; }))
      return false;
    start = end + 1;
  }
  return true;
}

bool DeploymentConfig::IsPort(std::string_view port) {
  if (port.empty() || port.size() > 5 || port.front() == '0') return false;
  if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
  return std::stoi(std::string(port)) <= 65535;
}

bool DeploymentConfig::IsBaseUrl(const std::string& url) {
  if (!IsUrlText(url) || url.back() != '/' || url.find_first_of("?#") != std::string::npos) return false;
  for (std::string_view scheme : {"http://", "https://"})
    if (StartsWith(url, scheme)) return url.find('/', scheme.size()) != std::string::npos && HasCheckedAuthority(url, scheme);
  return false;
}

bool DeploymentConfig::IsSocketUrl(const std::string& url) {
  constexpr std::string_view scheme = "wss://";
  return IsUrlText(url) && StartsWith(url, scheme) && HasCheckedAuthority(url, scheme);
}
