/*
 * Shows and hides popups by scaling their full-screen layer and animating the box inside it. The
 * exit popup is the only one with state here: it is reached through a reference to the lobby's
 * field, and its timed steps run as the lobby's delayed calls. The other popups come in as
 * arguments to static methods.
 */
#include "shell/kit/PopupKit.h"

#include "core/SceneNames.h"
#include "core/SocketEventManager.h"
#include "engine/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/kit/LobbyServices.h"
#include "shell/kit/SendRequest.h"

namespace {

void SetScale(eng::GameObject* object, float scale) {
  if (object) object->rect().SetScale(scale);
}

}  // namespace

PopupKit::PopupKit(eng::Component& lobby, const eng::Ref<eng::GameObject>& exitPopup, double leaveDelay)
    : lobby_(lobby), exit_(exitPopup), leaveDelay_(leaveDelay) {}

void PopupKit::ListenForBackKey() {
  eng::Engine::Get().events().backPressed.Subscribe(&lobby_, [this] {
    auto* exit = exit_.get();
    // The popup counts as hidden only once its scale is back at 0, so a back press while it is
    // open, or during the 0.3 s of its closing, does nothing.
    if (lobby_.isActiveAndEnabled() && exit && exit->rect().hidden()) ShowExit();
  });
}

void PopupKit::ShowExit() { Show(exit_.get()); }

void PopupKit::StayInLobby() {
  PanelAnimations::ClosePanelWithAnim(Box(exit_.get()));
  // The layer keeps its scale while the box animates; hiding it at once would cut the closing
  // short.
  lobby_.Invoke("closeexitPopUP", kCloseExitDelay, [this] { SetScale(exit_.get(), 0); });
}

void PopupKit::LeaveLobby() {
  LobbyServices::OpenOverlay();
  lobby_.Invoke("LoadScene", leaveDelay_, [] { eng::Engine::Get().scenes().LoadScene(SceneNames::GameSelection); });
}

bool PopupKit::AnswerExit(const std::string& btnName) {
  if (btnName == kExitYes) {
    LeaveLobby();
    return true;
  }
  if (btnName == kExitNo) {
    StayInLobby();
    return true;
  }
  return false;
}

eng::GameObject* PopupKit::Box(eng::GameObject* popup) { return popup ? popup->Find(kBox) : nullptr; }

void PopupKit::Show(eng::GameObject* popup) {
  SetScale(popup, 1);
  PanelAnimations::OpenPanelWithAnim(Box(popup));
}

void PopupKit::ShowMessage(eng::GameObject* popup, const eng::Ref<eng::Text>& text, const std::string& msg) {
  // A missing label loses only the words; the popup is still shown.
  if (auto* label = text.get()) label->text = msg;
  Show(popup);
}

void PopupKit::Dismiss(eng::GameObject* popup) {
  SetScale(popup, 0);
  PanelAnimations::ClosePanelWithAnim(Box(popup));
}

void PopupKit::ShowWithBackButton(eng::GameObject* screen) {
  Show(screen);
  PanelAnimations::OpenButtonsWithAnim(screen ? screen->Find(kBackToHome) : nullptr);
}

void PopupKit::AskStatistics(const char* who) {
  SendRequest(who, [](SocketEventManager& m) { return m.SEND_MP_DATA(); });
}
