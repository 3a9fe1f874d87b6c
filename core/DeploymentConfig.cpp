/*
 * Turns the settings JSON into a checked DeploymentConfig, then lets command-line overrides
 * replace single values. Load reads the file and passes the parsed JSON to Parse, which throws
 * Error at the first bad value; Load puts the file path in front of that message. Apply runs
 * afterwards, even without overrides, because only it checks that the chosen server type has a
 * base URL when the chooser is used. File values and overrides go through the same Checked
 * helpers, which rest on the public Is... predicates.
 */
#include "core/DeploymentConfig.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/net/Url.h"
#include "engine/platform/Browser.h"

namespace {

using json = nlohmann::json;

// The order must match the values of ServerType, since ParseServerType casts the index found here
// to the enum.
constexpr std::array<std::string_view, 3> kServerTypeNames{"Live", "Dev", "Local"};

// An empty string passes; callers that need more check the result themselves.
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

// The ordered type keeps the keys in the sequence written here.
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
  // An empty file leaves the text empty, so json::parse throws and the caller still gets an Error
  // with the path.
  text << in.rdbuf();
  try {
    return Parse(json::parse(text.str()));
  } catch (const json::exception& e) {
    throw Error(path + ": " + e.what());
  } catch (const Error& e) {
    // Parse doesn't know the file name, so its errors are caught and thrown again with the path
    // added.
    throw Error(path + ": " + e.what());
  }
}

DeploymentConfig DeploymentConfig::Parse(const json& j) {
  if (!j.is_object()) throw Error("the settings must be a JSON object");
  DeploymentConfig config;
  config.serverType = ParseServerType(Text(j, "serverType"));
  config.connType = CheckedConnection(Text(j, "connection"));

  // A missing key becomes a null value, which the array test below refuses with the same message
  // as a wrong type.
  const json& bases = j.contains("baseUrls") ? j.at("baseUrls") : json();
  if (!bases.is_array() || bases.size() != config.allserver.size())
    throw Error("\"baseUrls\" must list three base URLs (Live, Dev, Local)");
  for (std::size_t i = 0; i < bases.size(); ++i) {
    if (!bases[i].is_string()) throw Error("\"baseUrls\" holds strings only");
    const auto& url = bases[i].get_ref<const std::string&>();
    // An empty entry is accepted here because it may belong to a server type that isn't in use;
    // Apply refuses it when the chooser needs it.
    config.allserver[i] = url.empty() ? url : CheckedBase(url);
  }

  config.socketUrl = CheckedSocket(Text(j, "socketUrl"));
  config.S3URL = Text(j, "S3URL");
  if (!config.S3URL.empty() && !IsBaseUrl(config.S3URL))
    throw Error("\"S3URL\" must be empty or an http(s) prefix ending in \"/\"");

  // Unlike the other texts, this key may be absent altogether, which counts as empty.
  config.termsUrl = j.contains("termsUrl") ? Text(j, "termsUrl") : "";
  if (!config.termsUrl.empty() && !eng::Browser::IsOpenable(config.termsUrl))
    throw Error("\"termsUrl\" must be empty or an http(s) page");

  if (!j.contains("googleSignIn") || !j.at("googleSignIn").is_object())
    throw Error("missing the \"googleSignIn\" object");
  const json& g = j.at("googleSignIn");
  // The values fill the struct by position, so this order must follow the field declarations in
  // GoogleSignInConfig.
  config.googleSignIn = {Text(g, "appId"),      Text(g, "api_key"),        Text(g, "firebase_url"),
                         Text(g, "project_id"), Text(g, "storage_bucket"), Text(g, "googleWebAppId")};
  return config;
}

void DeploymentConfig::Apply(const DeploymentOverrides& overrides) {
  // Checked on a copy so that a bad override leaves the settings as they were.
  DeploymentConfig next = *this;
  if (overrides.connection) next.connType = CheckedConnection(*overrides.connection);
  // CheckedBase refuses an empty text, so an override can replace a base URL but not clear it.
  if (overrides.baseUrl) next.allserver[static_cast<int>(serverType)] = CheckedBase(*overrides.baseUrl);
  if (overrides.socketUrl) next.socketUrl = CheckedSocket(*overrides.socketUrl);
  // Tested after the overrides, so that a base URL given there can fill an entry the file left
  // empty. With "Local" an empty entry is fine.
  if (next.connType == ConnectionType::ChooseServer && next.baseUrl().empty())
    throw Error("the chooser is asked but the base URL of the chosen server type is empty (--base-url)");
  *this = std::move(next);
}

std::optional<ConnectionType> DeploymentConfig::ParseConnection(const std::string& text) {
  if (text == "Dev") return ConnectionType::ChooseServer;
  if (text == "Local") return ConnectionType::Websocket;
  return std::nullopt;
}

bool DeploymentConfig::IsIPv6(std::string_view host) {
  // Without a colon the text can't be IPv6, and a plain name or IPv4 address must not be tried
  // inside brackets.
  if (host.find(':') == std::string_view::npos) return false;
  auto url = eng::Url::Parse("wss://[" + std::string(host) + "]/");
  return url && url->hostIsIp;
}

bool DeploymentConfig::IsHost(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  if (IsIPv6(host)) return true;
  auto url = eng::Url::Parse("wss://" + std::string(host) + "/");
  // The parsed host must be as long as the text. This refuses input of which only a part is the
  // host, such as "example.com:80", where 11 of 14 characters would be.
  if (!url || url->host.size() != host.size()) return false;
  if (url->hostIsIp) return true;
  // A name: dot-separated labels that neither are empty nor start or end with '-', and whose
  // last label is not all digits (that would be a mistyped IPv4 address).
  std::size_t start = 0;
  std::string_view label;
  // The bound includes host.size() so that a trailing dot yields one more, empty label: for "a."
  // the second round starts at 2, finds nothing and returns false.
  while (start <= host.size()) {
    // With no further dot, find gives npos and min cuts it to the end of the text.
    std::size_t end = std::min(host.find('.', start), host.size());
    label = host.substr(start, end - start);
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    start = end + 1;
  }
  return !std::all_of(label.begin(), label.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool DeploymentConfig::IsPort(std::string_view port) {
  // Five characters at most keep stoi below from overflowing, and refusing a leading zero rules
  // out both "0" and "080". "65536" gets past this line and fails the final comparison.
  if (port.empty() || port.size() > 5 || port.front() == '0') return false;
  if (!std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) return false;
  return std::stoi(std::string(port)) <= 65535;
}

namespace {
std::optional<eng::Url> CheckedUrl(const std::string& text) {
  auto url = eng::Url::Parse(text);
  if (!url || !DeploymentConfig::IsHost(url->host)) return std::nullopt;
  return url;
}
}  // namespace

bool DeploymentConfig::IsBaseUrl(const std::string& url) {
  auto parsed = CheckedUrl(url);
  return parsed && (parsed->scheme == "http" || parsed->scheme == "https") && url.back() == '/' &&
         url.find_first_of("?#") == std::string::npos;
}

bool DeploymentConfig::IsSocketUrl(const std::string& url) {
  auto parsed = CheckedUrl(url);
  // Plain "ws" is refused; the socket must be encrypted.
  return parsed && parsed->scheme == "wss";
}
