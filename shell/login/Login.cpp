/*
 * Runs the sign-in screen: a button's name comes in through OnButton and LoginAction picks the way
 * to sign in. The guest path copies the fields into Uname and Pass, stores them, checks them and
 * sends the request; the Google path leaves the rest to GoogleLoginListener. Both then wait behind
 * the loading overlay, and whatever goes wrong ends in ShowMessage, which fills the popup that
 * onClickOkBtn hides.
 */
#include "shell/login/Login.h"

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventManager.h"
#include "core/SocketEventReceiver.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/login/GoogleLoginListener.h"
#include "shell/kit/SendRequest.h"
#include "shell/share/WebViewLoad.h"
#include "shell/sound/SoundManager.h"

namespace {

auto& Overlay() { return SocketEventReceiver::screens.LoadingOverlay; }

// A missing field reads as empty, so the guest sign-in then reports it like one left blank.
std::string TextOf(const eng::Ref<eng::InputField>& field) {
  auto* f = field.get();
  return f ? f->text : std::string();
}

void ScalePopup(eng::GameObject* box, float to) {
  if (box) eng::Engine::Get().tweens().Scale(box, to, Login::kPopupDuration).ease(eng::Ease::EaseInBack);
}

}  // namespace

void Login::Awake() {
  Inst = this;
  eng::Screen::SetOrientation(eng::Orientation::Portrait);
}

// The first-run path and the refusal path open the overlay before loading this screen.
void Login::Start() { Overlay().CloseLoadingScreen(); }

void Login::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

void Login::OnButton(const std::string& name) {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->ButtonClick);
  if (name == kOk) onClickOkBtn();
  else LoginAction(name);
}

void Login::LoginAction(const std::string& login) {
  if (login == "GUEST") {
    GuestSignIn();
  } else if (login == "GOOGLE") {
    // Opened before the plugin is called, because an error answer closes the overlay: one that
    // came before the opening would leave it up until the time-out.
    WaitForAnswer();
    GoogleLoginListener::StartSignIn(GoogleLoginListener::Mode::Interactive);
  } else if (login == "REGISTER") {
    OpenRegistrationPage();
  } else if (login == "FB") {
    // There is no Facebook sign-in; say so rather than leave the tap unanswered.
    ShowMessage(kNoFacebook);
  }
}

void Login::GuestSignIn() {
  // Must come first: the lines below use Uname and Pass, not the fields themselves.
  OnClickLoginButton();
  // Stored before the check, as typed, so an empty field is stored too.
  eng::Settings::SetString(SettingsKeys::UN, Uname);
  eng::Settings::SetSecretString(SettingsKeys::PS, Pass);
  if (Uname.empty() || Pass.empty()) {
    // Both empty gives kBothRequired, a name without a password gives kPasswordRequired, and what
    // remains is a password without a name.
    ShowMessage(Uname.empty() && Pass.empty() ? kBothRequired : Pass.empty() ? kPasswordRequired : kUserNameRequired);
    return;
  }
  const GS* gs = GS::Inst;
  const std::string userId = gs ? gs->userinfo.ID : std::string();
  const bool upload = gs && gs->isPhotoPic;
  // The lambda captures locals by reference, so it is good only during this call.
  SendRequest("sign-in", [&](SocketEventManager& requests) {
    return requests.SignUp(Uname, Pass, "", userId, kPlaceholderPassword, "signup", kPlaceholderMobile,
                           kPlaceholderEmail, "guest", upload);
  });
  WaitForAnswer();
}

// Without an answer the overlay goes and the player is back on this screen, the fields as typed.
void Login::WaitForAnswer() {
  auto* overlay = LoadingOverlay::Inst;
  if (!overlay) return;
  // The time-out can run out after this screen has gone, so the callback looks up Login::Inst then
  // instead of holding `this`.
  overlay->OpenLoadingScreen(kPleaseWait, [] {
    if (auto* screen = Login::Inst) screen->ShowMessage(LoadingOverlay::kNoAnswer);
  });
}

void Login::OpenRegistrationPage() {
  if (auto* pages = WebViewLoad::Inst)
    pages->OpenRegistrationForm();
  else
    eng::LogWarning("Login: no web view for the registration page");
}

void Login::OnClickLoginButton() {
  Uname = TextOf(UserName);
  Pass = TextOf(Password);
}

void Login::ShowMessage(const std::string& text) {
  if (auto* line = msg.get()) line->text = text;
  // The cover appears at once and only the box inside it is animated.
  if (auto* popup = timeOver.get()) popup->rect().SetScale(1);
  ScalePopup(timeoverBG.get(), 1);
}

void Login::onClickOkBtn() {
  if (auto* popup = timeOver.get()) popup->rect().SetScale(0);
  // Takes the box back to 0, from where the next ShowMessage lets it grow again.
  ScalePopup(timeoverBG.get(), 0);
}

void Login::OnClickReceiveSPError(const EventEnvelope& data) {
  try {
    ShowMessage(BasicStuff::Read(data, "msg"));
  } catch (const ReadError& e) {
    // Without a readable "msg" the popup stays as it is and only the log tells of the refusal.
    eng::LogError(std::string("Login: refusal without its message: ") + e.what());
  }
}
