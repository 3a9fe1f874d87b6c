/*
 * Works out which socket server to use and then has the link created. Awake chooses the base URL,
 * version and connection kind, which the coroutine begun in Start depends on. A "Local" connection
 * waits briefly and keeps the deployment's socket URL; otherwise the chooser is asked over HTTP
 * until an answer can be used. HandleAnswer then stores the addresses and passes control to the
 * bound update check or straight to CreateLink.
 */
#include "core/Config_Server.h"

#include <charconv>
#include <memory>
#include <optional>

#include "core/BasicStuff.h"
#include "core/LogMask.h"
#include "core/SocketIOPacket.h"
#include "core/SocketHandler.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

// ServerUrl starts as the deployment's own socket URL. The "Local" path never replaces it; a
// chooser answer does.
Config_Server::Config_Server(const DeploymentConfig& deployment)
    : serverType(deployment.serverType),
      connType(deployment.connType),
      allserver(deployment.allserver),
      S3URL(deployment.S3URL),
      ServerUrl(deployment.socketUrl),
      deployment_(deployment) {}

void Config_Server::Awake() {
  Inst = this;
  // The enum's value is the index, so the order of the server types must match the order of
  // allserver.
  BaseURL = allserver[static_cast<int>(serverType)];
  SetDeviceType();
  const std::string versionText = eng::Application::version();
  if (auto version = ParseVersion(versionText)) {
    Version = *version;
  } else {
    // The chooser is still asked (with version 0) rather than switching to another server.
    eng::LogError("app version \"" + versionText + "\" is not a decimal number; sending version 0");
  }
  connectionTYP = connType == ConnectionType::Websocket ? "Local" : "Dev";
}

void Config_Server::Start() {
  _serverConfig = {};
  StartCoroutine(CheckHTTPCall());
}

void Config_Server::OnDestroy() {
  // If another instance has taken over Inst by now, it must stay in place.
  if (Inst == this) Inst = nullptr;
}

// This client is built for desktop and phone engines alike; only an iPhone build says "ios".
void Config_Server::SetDeviceType() { deviceTyp = "android"; }

// Accepts digits with at most one inner dot, such as "2" or "1.25". The checks ahead of from_chars
// matter because it would also take "-1", "1e5" or ".5"; "1.2.3" is refused as well.
std::optional<float> Config_Server::ParseVersion(const std::string& text) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t dots = 0;
  for (char c : text) {
    if (c == '.') ++dots;
    else if (!digit(c)) return std::nullopt;
  }
  if (text.empty() || dots > 1 || !digit(text.front()) || !digit(text.back())) return std::nullopt;
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Config_Server::VersionText(float version) {
  char buffer[32];
  // to_chars writes the shortest text that reads back as the same float, so 1.1f gives "1.1" and
  // not the digits of its rounding error. It also ignores the locale, so the separator is always a
  // dot.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, version);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string Config_Server::SocketUrlFromAnswer(const nlohmann::json& answer) {
  const std::string host = BasicStuff::Read(answer, "host");
  const std::string port = BasicStuff::Read(answer, "port");
  // JSON null reads as the text "null", which is no server to connect to.
  if (host == "null" || !DeploymentConfig::IsHost(host)) throw MissingKey("chooser answer: \"host\" is not a host name or address");
  if (!DeploymentConfig::IsPort(port)) throw MissingKey("chooser answer: \"port\" is not a port 1..65535");
  const std::string authority = DeploymentConfig::IsIPv6(host) ? "[" + host + "]" : host;
  return "wss://" + authority + ":" + port + kSocketPath;
}

std::string Config_Server::ChooserUrl() const {
  // BaseURL is joined as it stands, so it has to end with its own slash. Version 1.2 on Android
  // asks for chooseServer?det=android&version=1.2.
  return BaseURL + "chooseServer?det=" + (deviceTyp == "ios" ? "ios" : "android") + "&version=" + VersionText(Version);
}

eng::Routine Config_Server::CheckHTTPCall() {
  if (connectionTYP == "Local") {
    co_await eng::WaitForSecondsRealtime(kLocalDelay);
    CreateLink();
    co_return;
  }
  eng::HttpOptions options;
  options.maxBodyBytes = 64 * 1024;
  for (;;) {
    const std::string url = ChooserUrl();
    eng::LogInfo("URL >>>>>>>>> " + url);
    // Shared with the callback, so a reply that comes after this coroutine has been dropped still
    // writes to live memory.
    auto result = std::make_shared<std::optional<eng::HttpResult>>();
    fetch(url, options, [result](const eng::HttpResult& r) { *result = r; });
    // Polled each frame; awaiters own nothing (see WaitSpec).
    while (!result->has_value()) co_await eng::NextFrame();
    if (!(*result)->ok) {
      eng::LogWarning("Error >>>>>>>>> " + (*result)->error);
    } else {
      // An answer the client cannot use counts as a failed attempt: giving up would leave the
      // splash screen waiting for good.
      try {
        // An exception thrown by the bound update check or by CreateLink also lands in the catch
        // below and leads to another request.
        HandleAnswer((*result)->body);
        // Takes back the failure report, and only if enough attempts had failed for one to be due.
        if (backoff_.failures() >= kFailuresToReport && ReportChooserFailing) ReportChooserFailing(false);
        co_return;
      } catch (const std::exception& e) {
        eng::LogError(std::string("chooser answer unusable, asking again: ") + e.what());
      }
    }
    const double pause = RetryPause();
    // Compared for equality, so higher failure counts do not report again.
    if (backoff_.failures() == kFailuresToReport && ReportChooserFailing) ReportChooserFailing(true);
    co_await eng::WaitForSecondsRealtime(pause);
  }
}

// A missing or bad value throws before anything is kept.
void Config_Server::HandleAnswer(const std::string& body) {
  // The socket frames' depth limit: the log's masking copy and the JSON writer recurse.
  const nlohmann::json answer = nlohmann::json::parse(body, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    // Throwing ends the parse at once. Returning false would only drop the value and go on
    // reading.
    if (depth > SocketIO::Decoder::kMaxJsonDepth) throw MissingKey("chooser answer: nested too deep");
    return true;
  });
  eng::LogInfo("Config..>>>>>>>>" + LogMask::Text(answer));
  const std::string socketUrl = SocketUrlFromAnswer(answer);
  REGISTER_LINK = BasicStuff::Read(answer, {"config", "REGISTER_LINK"});
  eng::LogInfo("REGISTER_LINK_______________>>>>>" + REGISTER_LINK);
  // Set before the update check or CreateLink runs, so that whichever creates the link finds the
  // new address.
  ServerUrl = socketUrl;
  eng::LogInfo("server url:" + ServerUrl);
  // A bound check takes over from here: this method then leaves creating the link to it.
  if (CheckForVersionUpdate) {
    CheckForVersionUpdate(answer);
  } else {
    eng::LogInfo("no update check bound: creating the link");
    CreateLink();
  }
}

double Config_Server::RetryPause() {
  using Seconds = std::chrono::duration<double>;
  // The pause is given in seconds as a double, so it takes an explicit cast to the backoff's own
  // duration type. The delay is turned back into seconds for the coroutine's wait.
  auto quick = std::chrono::duration_cast<RetryBackoff::Duration>(Seconds(kRetryPause));
  return Seconds(backoff_.NextDelay(quick)).count();
}

void Config_Server::CreateLink() {
  if (SocketHandler::Inst)
    SocketHandler::Inst->Create();
  else
    eng::LogError("no connection manager to create the link");
}
