/*
 * Turns the sign-in plugin's messages into a sign-up request to the server. StartSignIn hands the
 * plugin this object's name and the two method names, and the answer comes back through
 * OnNativeMessage, which picks the handler by name. A good answer is stored in the account fields
 * and sent by OnGoogleLogin; a broken one or an error closes the loading overlay. The fields stay
 * filled, so LoginProccess can call OnGoogleLogin again after the link re-opens.
 */
#include "shell/login/GoogleLoginListener.h"

#include <nlohmann/json.hpp>

#include "core/BasicStuff.h"
#include "core/Config_Server.h"
#include "core/SocketEventManager.h"
#include "core/SocketEventReceiver.h"
#include "engine/platform/Log.h"
#include "engine/platform/SignInPlugin.h"
#include "engine/scene/GameObject.h"
#include "shell/login/LoginProccess.h"
#include "shell/kit/SendRequest.h"

namespace {

void CloseOverlay() { SocketEventReceiver::screens.LoadingOverlay.CloseLoadingScreen(); }

}  // namespace

void GoogleLoginListener::Awake() {
  // An instance already marked as destroyed does not count, so a new copy can take its place.
  if (Inst && !Inst->destroyed()) {
    gameObject().Destroy();
    return;
  }
  Inst = this;
}

void GoogleLoginListener::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

bool GoogleLoginListener::OnNativeMessage(const std::string& method, const std::string& argument) {
  if (method == kSuccessMethod) Login_success(argument);
  else if (method == kErrorMethod) Login_error(argument);
  else if (method == kLaunchMethod) LaunchFromUrl(argument);
  else return false;
  // True means the message was taken here; an unknown method name has returned false above.
  return true;
}

void GoogleLoginListener::Login_success(const std::string& res) {
  // A parser's message would quote the answer, token included: say only what went wrong.
  const auto answer = nlohmann::json::parse(res, nullptr, false);
  try {
    if (answer.is_discarded()) throw BadValue("the answer is not JSON");
    // Read into locals first: a broken answer leaves the last good account as it was.
    std::string name = BasicStuff::Read(answer, "name");
    std::string mail = BasicStuff::Read(answer, "ue");
    std::string id = BasicStuff::Read(answer, "gid");
    std::string picture = BasicStuff::Read(answer, "image");
    std::string token = BasicStuff::Read(answer, "oft");
    // Reached only when all five reads have succeeded, so the fields never mix two accounts.
    userName = std::move(name);
    mailId = std::move(mail);
    googleId = std::move(id);
    profilepicture = std::move(picture);
    googleAccessToken = std::move(token);
  } catch (const ReadError& e) {
    // Nothing more comes of this sign-in: let the player try again.
    eng::LogError(std::string("Exception ") + e.what());
    CloseOverlay();
    return;
  }
  eng::LogInfo("Google id " + googleId + ", e-mail " + mailId);
  // LoginProccess compares with the lower-case "google", so its own Google branches leave this
  // value alone until SetUlt replaces it.
  if (auto* process = LoginProccess::Inst) process->Ult = "GOOGLE";
  OnGoogleLogin();
}

void GoogleLoginListener::Login_error(const std::string& res) {
  eng::LogInfo("Login Error STR :" + res);
  const auto parsed = nlohmann::json::parse(res, nullptr, false);
  if (parsed.is_discarded())
    eng::LogWarning("Login Error JSON : not JSON");
  else
    eng::LogInfo("Login Error JSON :" + parsed.dump());
  CloseOverlay();
}

void GoogleLoginListener::LaunchFromUrl(const std::string& url) { eng::LogInfo("LaunchFromUrl " + url); }

void GoogleLoginListener::OnGoogleLogin() {
  // Sends whatever account the fields hold now, which on a re-sign-in is the one from the last
  // good answer.
  SendRequest("sign-in", [this](SocketEventManager& requests) {
    return requests.GoogleSignUp(googleAccessToken, googleId, mailId, "google", false, "signup", userName,
                                 profilepicture);
  });
}

std::string GoogleLoginListener::Google_Data() {
  if (!Config_Server::Inst) {
    eng::LogError("Google sign-in: no server configuration, the plugin gets an empty project");
    // A default configuration still gives the plugin well-formed JSON.
    return GoogleSignInConfig{}.ToJson().dump();
  }
  return Config_Server::Inst->deployment().googleSignIn.ToJson().dump();
}

void GoogleLoginListener::StartSignIn(Mode mode) {
  const std::string activity = eng::NativeBridge::currentActivity();
  const std::string configuration = Google_Data();
  // Both modes name the same two answer methods, so the handlers cannot tell a silent sign-in from
  // one the player asked for.
  if (mode == Mode::Silent)
    eng::SignInPlugin::loginWithGoogleSilently(activity, kObjectName, configuration, kSuccessMethod, kErrorMethod);
  else
    eng::SignInPlugin::loginWithGoogle(activity, kObjectName, configuration, kSuccessMethod, kErrorMethod);
}
