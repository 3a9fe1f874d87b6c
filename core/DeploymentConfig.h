#pragma once
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Which entry of the base URL list the client talks to.
enum class ServerType { Live = 0, Dev = 1, Local = 2 };
// ChooseServer asks the chooser for the game server ("Dev"); Websocket uses the configured socket URL ("Local").
enum class ConnectionType { ChooseServer = 0, Websocket = 1 };

// The cloud project handed to the Google sign-in plugin. Deployment values, never logged.
struct GoogleSignInConfig {
  std::string appId, api_key, firebase_url, project_id, storage_bucket, googleWebAppId;
  nlohmann::ordered_json ToJson() const;
};

// What the command line may change in the deployment settings.
struct DeploymentOverrides {
  std::optional<std::string> connection;  // "Dev" or "Local"
  std::optional<std::string> baseUrl;     // replaces the chosen server type's base URL
  std::optional<std::string> socketUrl;   // the "Local" socket URL
};

// The deployment settings file: base URLs of the server chooser, the "Local" socket URL, the
// picture prefix and the sign-in plugin's project. Every value is checked when it is read.
class DeploymentConfig {
 public:
  struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  ServerType serverType = ServerType::Live;
  ConnectionType connType = ConnectionType::ChooseServer;
  std::array<std::string, 3> allserver;  // indexed by ServerType; an entry may be ""
  std::string socketUrl;
  std::string S3URL;
  std::string termsUrl;  // the operator's terms-and-conditions page; "" when none
  GoogleSignInConfig googleSignIn;

  static std::string DefaultPath();
  // Reads and checks a settings file; throws Error naming the file and the bad value.
  static DeploymentConfig Load(const std::string& path);
  static DeploymentConfig Parse(const nlohmann::json& j);

  // Applies command-line overrides, checking them like the file's values, then checks that a
  // chooser base URL is set when the chooser is to be asked; throws Error and changes nothing.
  // Call it also without overrides.
  void Apply(const DeploymentOverrides& overrides);

  const std::string& baseUrl() const { return allserver[static_cast<int>(serverType)]; }

  // Checkers shared with the overrides and the chooser's answer.
  static bool IsHost(std::string_view host);  // a host name, an IPv4 or an IPv6 address
  static bool IsIPv6(std::string_view host);
  static bool IsPort(std::string_view port);  // decimal 1..65535
  static bool IsBaseUrl(const std::string& url);
  static bool IsSocketUrl(const std::string& url);
  static std::optional<ConnectionType> ParseConnection(const std::string& text);
};
