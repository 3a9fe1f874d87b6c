#pragma once
#include <string>

#include "engine/platform/NativeBridge.h"
#include "engine/scene/Component.h"

// Takes the Google sign-in plugin's answers, which the plugin addresses to the object named
// "GoogleLoginListener", and sends the Google sign-up "SP". Keeps the last account for the
// re-sign-in after a re-open. App-wide; a later copy removes its object.
class GoogleLoginListener : public eng::Component, public eng::NativeBridge::Receiver {
 public:
  static constexpr char kObjectName[] = "GoogleLoginListener";
  static constexpr char kSuccessMethod[] = "Login_success";
  static constexpr char kErrorMethod[] = "Login_error";
  static constexpr char kLaunchMethod[] = "LaunchFromUrl";

  enum class Mode { Interactive, Silent };

  static inline GoogleLoginListener* Inst = nullptr;

  // The last successful answer's account.
  std::string userName, mailId, googleId, googleAccessToken, profilepicture;

  void Awake() override;
  void OnDestroy() override;
  bool OnNativeMessage(const std::string& method, const std::string& argument) override;

  void Login_success(const std::string& res);
  void Login_error(const std::string& res);
  void LaunchFromUrl(const std::string& url);
  // Sends "SP" with the stored account.
  void OnGoogleLogin();

  // The plugin's configuration: the cloud project of the deployment settings, as JSON text.
  static std::string Google_Data();
  // Calls the plugin, from the sign-in screen (Interactive) or the automatic sign-in (Silent).
  static void StartSignIn(Mode mode);
};
