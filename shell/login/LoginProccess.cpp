/*
 * Decides from the login type in Ult how to sign the player in without a tap. At start-up a
 * repeating timer calls CheckAndLogin until network and link are both up; it then acts once and
 * cancels itself. After a re-open of the link setSP takes over: an empty type goes back to that
 * timer, any other waits and then acts by the active scene and the type. LogOut empties Ult and
 * closes the link, so that the next re-open leads to the first-run path.
 */
#include "shell/login/LoginProccess.h"

#include "core/GS.h"
#include "core/NetworkCheck.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventManager.h"
#include "core/SocketEventReceiver.h"
#include "core/SocketHandler.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "shell/login/GoogleLoginListener.h"
#include "shell/kit/SendRequest.h"

using eng::Settings;

namespace {

bool LinkConnected() { return SocketHandler::Inst && SocketHandler::Inst->IsConnected(); }

const std::string& ActiveScene() { return eng::Engine::Get().scenes().activeSceneName(); }

}  // namespace

void LoginProccess::Awake() {
  if (Inst && !Inst->destroyed()) {
    gameObject().Destroy();
    return;
  }
  Inst = this;
  ID = Settings::GetString(SettingsKeys::UID);
  Ult = Settings::GetString(SettingsKeys::ULT);
  // Signing in by itself with an empty password would fail at the server, or worse.
  if (!Ult.empty() && Ult != "google" && Ult != "FB" && !Settings::SecretOpens(SettingsKeys::PS)) {
    eng::LogWarning("the stored password cannot be opened (install key damaged or missing): sign in again");
    // Only the copy in memory is emptied; with it empty, LoginGuest leads to the "Login" scene
    // instead of sending credentials.
    Ult.clear();
  }
  AT = Settings::GetSecretString(SettingsKeys::AT);
  Permissions = Settings::GetString(SettingsKeys::PER);
  StartChecking();
  reopenSub_ = SocketHandler::OnSocketOpenCustomCall.Subscribe([this] { OnGetCallFromSocketOpen(); });
}

void LoginProccess::OnDestroy() {
  // A later copy left Awake before it subscribed, so it has nothing to undo and must not clear the
  // first one's Inst.
  if (Inst != this) return;
  SocketHandler::OnSocketOpenCustomCall.Unsubscribe(reopenSub_);
  Inst = nullptr;
}

bool LoginProccess::checking() const { return IsInvoking(kCheckTimer); }

void LoginProccess::StartChecking() {
  // The guard keeps a re-open during a running check from starting the timer again.
  if (!checking()) InvokeRepeating(kCheckTimer, 0, kCheckPeriod, [this] { CheckAndLogin(); });
}

void LoginProccess::CheckAndLogin() {
  eng::LogInfo("check and login____" + Ult);
  // Returning here leaves the timer running. If the link comes up 2.5 s after the start, the calls
  // at 0, 1 and 2 s end here and the one at 3 s acts.
  if (!NetworkCheck::IsInternetConnection() || !LinkConnected()) return;
  if (Ult == "FB") {
    // No Facebook sign-in at start-up: the player stays where they are.
  } else if (Ult == "google") {
    GoogleLogin();
  } else {
    LoginGuest();
  }
  // Reached once a branch was chosen, even "FB", which does nothing; no further tries follow.
  CancelInvoke(kCheckTimer);
}

// Takes every type other than "FB" and "google", the empty one included.
void LoginProccess::LoginGuest() {
  if (Ult.empty()) {
    eng::LogInfo("FIRSTT LOGIN::::>>>>>>.");
    SocketEventReceiver::screens.LoadingOverlay.OpenLoadingScreen(kPleaseWait);
    StartCoroutine(loadScene(SceneNames::Login));
    return;
  }
  eng::LogInfo("ALREDY LOGIN::::>>>>>>." + ID + ":>>>>>>>>>>>>>>>>>>#" + Ult);
  const bool upload = GS::Inst && GS::Inst->isPhotoPic;
  SendRequest("sign-in", [&](SocketEventManager& requests) {
    return requests.SignUp(Settings::GetString(SettingsKeys::UN), Settings::GetSecretString(SettingsKeys::PS), "", ID,
                           "", "", "", "", Ult, upload);
  });
}

void LoginProccess::GoogleLogin() { GoogleLoginListener::StartSignIn(GoogleLoginListener::Mode::Silent); }

void LoginProccess::OnGetCallFromSocketOpen() { StartCoroutine(setSP()); }

eng::Routine LoginProccess::setSP() {
  eng::LogInfo("ULT_________________________________" + Ult);
  if (Ult.empty()) {
    // The check runs now and, should the link not count as connected yet, again each second
    // until it has acted: a single try could leave the player on a screen with no way on.
    StartChecking();
    co_return;
  }
  co_await eng::WaitForSeconds(kReSignInDelay);
  // Read after the wait, since the scene may have changed during it.
  const std::string scene = ActiveScene();
  if (scene == SceneNames::Login) {
    Settings::DeleteAll();
    // Also closes the link again; its next re-open finds Ult empty and takes the early way out
    // above.
    LogOut();
    eng::Engine::Get().scenes().LoadScene(SceneNames::Login);
  } else if (scene != SceneNames::Splace) {
    if (const GS* gs = GS::Inst) {
      const GS::UserData& user = gs->userinfo;
      SendRequest("sign-in", [&](SocketEventManager& requests) {
        return requests.SignUp(Settings::GetString(SettingsKeys::UN), Settings::GetSecretString(SettingsKeys::PS), "",
                               user.ID, user.Password, "signup", user.MobileNo, user.Email, user.Ult, gs->isPhotoPic);
      });
    } else {
      eng::LogError("re-sign-in without the game state: no \"LGN\" sent");
    }
  }
  // Ult is tested afresh here: on the "Login" scene LogOut has just emptied it, so neither branch
  // runs.
  if (Ult == "FB") {
    SendRequest("sign-in", [&](SocketEventManager& requests) {
      return requests.FBSignUp(Name, ID, EmailID, "FB", false, Picurl, "signup");
    });
  } else if (Ult == "google") {
    if (auto* listener = GoogleLoginListener::Inst)
      listener->OnGoogleLogin();
    else
      eng::LogError("re-sign-in: no Google listener for the stored Google identity");
  }
}

void LoginProccess::LogOut() {
  Ult.clear();
  // Must come before the sign-out marks below, which it would otherwise wipe.
  Settings::DeleteAll();
  if (GS* gs = GS::Inst) {
    gs->Check_ACC = false;
    gs->userinfo.ID.clear();
    gs->userinfo.Ult.clear();
    gs->userinfo.MobileNo.clear();
    gs->userinfo.Email.clear();
    gs->userinfo.Password.clear();
    gs->isDailyBonus = false;
  }
  Settings::SetString(SettingsKeys::SIGNOUT, "true");
  Settings::SetString(SettingsKeys::SSN, "");
  Settings::SetString(SettingsKeys::ULT, "");
  if (GS* gs = GS::Inst) gs->gameState = GS::GameState::None;
  Settings::SetInt(SettingsKeys::NewLogin, 0);
  // Closed last, when the identity is already gone, so a re-open cannot sign the old player in
  // again.
  if (auto* link = SocketHandler::Inst) link->Close();
}

// The name is taken by value, because the routine outlives its caller's argument during the wait.
eng::Routine LoginProccess::loadScene(std::string sceneName) {
  co_await eng::WaitForSeconds(kSceneDelay);
  eng::Engine::Get().scenes().LoadScene(sceneName);
}
