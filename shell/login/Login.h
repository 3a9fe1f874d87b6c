#pragma once
#include <string>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class GameObject;
class InputField;
class Text;
}  // namespace eng

// The sign-in screen: a guest sign-in with a typed user name and password ("LGN"), the Google
// sign-in through the plugin, the registration page, and a message popup for what went wrong
// (an empty field, the server's refusal).
class Login : public eng::Component {
 public:
  // What the guest sign-in sends in place of the values the screen does not ask for.
  static constexpr char kPlaceholderPassword[] = "1234";
  static constexpr char kPlaceholderMobile[] = "0000000000000";
  static constexpr char kPlaceholderEmail[] = "guest@tezro.example";
  static constexpr char kPleaseWait[] = "Please wait..";
  static constexpr char kBothRequired[] = "Username and Password are required!!";
  static constexpr char kPasswordRequired[] = "Password is required!!";
  static constexpr char kUserNameRequired[] = "Username is required!!";
  static constexpr char kNoFacebook[] = "Facebook sign-in is not available. Please sign in as a guest or with Google.";
  static constexpr float kPopupDuration = 0.1f;
  // The error popup's button, shared with the scene that builds it.
  static constexpr char kOk[] = "OK";

  static inline Login* Inst = nullptr;

  eng::Ref<eng::InputField> UserName;
  eng::Ref<eng::InputField> Password;
  std::string Uname, Pass;
  eng::Ref<eng::GameObject> timeoverBG;  // the popup's animated box
  eng::Ref<eng::GameObject> timeOver;    // the popup, hidden at scale 0
  eng::Ref<eng::Text> msg;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Every button of the screen, by its name: plays the click, then acts on the names it knows.
  void OnButton(const std::string& name);
  // "GUEST", "GOOGLE", "FB" or "REGISTER"; any other text does nothing.
  void LoginAction(const std::string& login);
  void onClickOkBtn();
  void OnClickLoginButton();
  // The server refused the sign-in: its "msg" in the popup.
  void OnClickReceiveSPError(const EventEnvelope& data);

  void ShowMessage(const std::string& text);

 private:
  void GuestSignIn();
  // Opens the overlay for the sign-in answer.
  void WaitForAnswer();
  // The chooser's registration page in the web view (which takes only http and https pages).
  void OpenRegistrationPage();
};
