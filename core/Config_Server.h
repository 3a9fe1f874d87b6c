#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/DeploymentConfig.h"
#include "core/NetworkCheck.h"
#include "core/RetryBackoff.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

// Server-side settings; nothing fills them yet, the reconnect loop reads m_Mode.
struct ServerConfig {
  float AV = 0;
  float IV = 0;
  bool AFDNV = false;
  bool IFDNV = false;
  bool m_Mode = false;
  int removeAfter = 0;
};

// Picks the game server: asks the server chooser for host and port ("Dev") or uses the
// configured socket URL ("Local"), then has the link created. App-wide, for the whole run.
class Config_Server : public eng::Component {
 public:
  // Pause after a first failed chooser attempt; further failures in a row back off.
  static constexpr double kRetryPause = 0.5;
  static constexpr double kLocalDelay = 0.5;
  static constexpr char kSocketPath[] = "/socket.io/?EIO=4&transport=websocket";

  static inline Config_Server* Inst = nullptr;
  // The splash screen's update check takes the chooser's answer and decides whether the link
  // is created. Until one is bound, the link is created at once.
  static inline std::function<void(const nlohmann::json& answer)> CheckForVersionUpdate;
  // After this many failed attempts in a row the start-up screen is told (true), and again
  // once an answer is usable (false).
  static constexpr int kFailuresToReport = 3;
  static inline std::function<void(bool failing)> ReportChooserFailing;

  float Version = 0;
  ServerType serverType = ServerType::Live;
  ConnectionType connType = ConnectionType::ChooseServer;
  std::string GameName = "Tezro Games";
  std::string deviceTyp;
  std::string REGISTER_LINK;
  std::array<std::string, 3> allserver;
  std::string BaseURL;
  std::string S3URL;
  ServerConfig _serverConfig;
  std::string connectionTYP;
  std::string ServerUrl;
  HttpFetcher fetch = DefaultHttpFetcher();

  explicit Config_Server(const DeploymentConfig& deployment);

  const DeploymentConfig& deployment() const { return deployment_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void SetDeviceType();

  // The chooser routine, started once on the first frame.
  eng::Routine CheckHTTPCall();

  // "1.2" -> 1.2; anything but a plain decimal number gives nothing.
  static std::optional<float> ParseVersion(const std::string& text);
  // The shortest decimal text that reads back as `version`: 1.0 -> "1", 1.25 -> "1.25".
  static std::string VersionText(float version);
  // The socket URL from a chooser answer; throws MissingKey when "host" or "port" is missing
  // or is not a host name, an IP address or a port 1..65535.
  static std::string SocketUrlFromAnswer(const nlohmann::json& answer);

 private:
  std::string ChooserUrl() const;
  void HandleAnswer(const std::string& body);
  // Seconds to wait after one more failed attempt in a row.
  double RetryPause();
  static void CreateLink();

  DeploymentConfig deployment_;
  RetryBackoff backoff_;
};
