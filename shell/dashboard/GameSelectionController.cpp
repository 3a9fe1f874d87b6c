/*
 * Runs the dashboard's buttons through one handler that picks the action by button name. A game
 * button sends any due leave request, raises the overlay, records the chosen game and starts a
 * delayed scene load; the load either replaces the dashboard or ends in the "unavailable" notice.
 * The store and sign-out buttons pass their work on to the request sender and the sign-in process.
 * The other app objects are reached through their `Inst` pointers, which are tested for null
 * before each use.
 */
#include "shell/dashboard/GameSelectionController.h"

#include "core/SceneNames.h"
#include "core/SocketEventManager.h"
#include "core/SocketEventReceiver.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/kit/SendRequest.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/login/LoginProccess.h"
#include "shell/sound/SoundManager.h"

namespace {

// Takes a pointer to an argument-less request builder and runs it on the manager that SendRequest
// supplies, so call sites need only name the request.
void Send(EventEnvelope (SocketEventManager::*build)()) {
  SendRequest("GameSelectionController", [build](SocketEventManager& m) { return (m.*build)(); });
}

void OpenOverlay() {
  if (auto* overlay = LoadingOverlay::Inst) overlay->OpenLoadingScreen(LoadingOverlay::kPleaseWait);
}

void SetUsable(const eng::Ref<eng::Button>& button, bool usable) {
  if (auto* b = button.get()) b->interactable = usable;
}

}  // namespace

void GameSelectionController::Awake() {
  Inst = this;
  eng::Screen::SetOrientation(eng::Orientation::Portrait);
}

void GameSelectionController::Start() {
  const GS* gs = GS::Inst;
  if (!gs) eng::LogWarning("GameSelectionController: no game state, every game closed");
  SetUsable(ludo, gs && gs->LudoStatus);
  SetUsable(tambola, gs && gs->TambolaStatus);
  SetUsable(teenpatti, gs && gs->TeenpattiStatus);
  // The sign-in answer opens the overlay before it loads the dashboard; nothing else would
  // take it away, and it would cover the dashboard for good.
  if (auto* overlay = LoadingOverlay::Inst) overlay->CloseLoadingScreen();
}

void GameSelectionController::OnDestroy() {
  // A newer dashboard may already have put itself in `Inst`; clearing it without this test would
  // wipe that one's entry.
  if (Inst == this) Inst = nullptr;
}

// A name that matches none of the constants plays the click sound and does nothing else.
void GameSelectionController::onSelectGameButtons(const std::string& btnName) {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->ButtonClick);
  if (btnName == kLudo) {
    LeaveReportedTable(true);
    ChooseGame(GS::GameSelection::Ludo, SceneNames::LudoDashBoard);
  } else if (btnName == kTambola) {
    LeaveReportedTable(false);
    ChooseGame(GS::GameSelection::Tambola, SceneNames::TambolaDashBoard);
  } else if (btnName == kTeenPatti) {
    LeaveReportedTable(false);
    ChooseGame(GS::GameSelection::TeenPatti, SceneNames::TeenpattiDashBoard);
  } else if (btnName == kCoinStore) {
    Send(&SocketEventManager::SEND_PD_DATA);
  } else if (btnName == kLogOut) {
    LogOut();
  } else if (btnName == kCloseUnavailable) {
    ClosePanelWithAnim(unavailable.get());
  }
}

void GameSelectionController::LeaveReportedTable(bool ludoButton) {
  auto* receiver = SocketEventReceiver::Inst;
  if (!receiver || !receiver->isLTSend) return;
  // The cast picks the form of SEND_LT_DATA that takes no arguments, the signature Send expects.
  if (ludoButton)
    Send(static_cast<EventEnvelope (SocketEventManager::*)()>(&SocketEventManager::SEND_LT_DATA));
  else
    Send(&SocketEventManager::SEND_LTT_DATA);
}

void GameSelectionController::ChooseGame(GS::GameSelection game, const char* lobby) {
  OpenOverlay();
  if (auto* gs = GS::Inst) gs->SelectGame(game);
  StartCoroutine(loadScene(lobby));
  // Runs well before the lobby loads, since the routine started above waits kSceneDelay (0.3 s)
  // first.
  if (auto* gs = GS::Inst) gs->isCanRejoin = false;
}

// The name is taken by value because the routine outlives its caller: a reference would point at
// ChooseGame's temporary string once the wait begins.
eng::Routine GameSelectionController::loadScene(std::string sceneName) {
  co_await eng::WaitForSeconds(kSceneDelay);
  auto& scenes = eng::Engine::Get().scenes();
  if (scenes.Has(sceneName)) {
    scenes.LoadScene(sceneName);
    co_return;
  }
  eng::LogError("GameSelectionController: this build has no scene " + sceneName);
  // The overlay has to go before the notice opens, or it would keep covering the dashboard and the
  // notice with it.
  if (auto* overlay = LoadingOverlay::Inst) overlay->CloseLoadingScreen();
  OpenPanelWithAnim(unavailable.get());
}

void GameSelectionController::LogOut() {
  OpenOverlay();
  if (auto* process = LoginProccess::Inst)
    process->LogOut();
  else
    eng::LogError("GameSelectionController: no sign-in process to sign out with");
}

void GameSelectionController::OpenPanelWithAnim(eng::GameObject* Panel) { PanelAnimations::OpenPanelWithAnim(Panel); }

void GameSelectionController::ClosePanelWithAnim(eng::GameObject* Panel) { PanelAnimations::ClosePanelWithAnim(Panel); }

void GameSelectionController::OpenButtonsWithAnim(eng::GameObject* Btn) { PanelAnimations::OpenButtonsWithAnim(Btn); }
