#include "core/PauseHandler.h"

#include <initializer_list>
#include <string>

#include "core/GS.h"
#include "core/PauseSteps.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventReceiver.h"
#include "core/SocketHandler.h"
#include "core/UtcText.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace {

using eng::Settings;

bool Is(const std::string& scene, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (scene == name) return true;
  return false;
}

// Before sign-in nothing is set up that a pause could upset.
bool BeforeSignIn(const std::string& scene) { return Is(scene, {SceneNames::Splace, SceneNames::Login}); }

bool AtTable(const std::string& scene) {
  return Is(scene, {SceneNames::LudoPlay, SceneNames::TambolaPlay, SceneNames::TeenPattiPlay});
}

// A pass-and-play game needs no server, so the link is left alone. The type is the last one
// chosen, whatever table is showing.
bool LocalGame() { return GS::Inst && GS::Inst->gameType == GS::GameType::OFFLINELOCAL; }

auto& Overlay() { return SocketEventReceiver::screens.LoadingOverlay; }

void Skipped(const char* step) { eng::LogWarning(std::string("pause handling: ") + step + " not in this scene, skipped"); }

}  // namespace

void PauseHandler::Awake() { Inst = this; }

void PauseHandler::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

void PauseHandler::OnApplicationPause(bool paused) {
  eng::LogInfo(std::string("<color=red>OnApplicationPause : ") + (paused ? "True" : "False") + "</color>");
  const std::string& scene = eng::Engine::Get().scenes().activeSceneName();
  if (paused)
    GoingToBackground(scene);
  else
    ComingBack(scene);
}

void PauseHandler::GoingToBackground(const std::string& scene) {
  Settings::SetString(SettingsKeys::APP_PAUSE, SettingsKeys::PausedYes);
  eng::LogInfo("APP_PAUSE : " + Settings::GetString(SettingsKeys::APP_PAUSE));
  if (BeforeSignIn(scene)) return;
  if (AtTable(scene)) {
    if (!LocalGame()) CloseLink();
  } else if (scene == SceneNames::LudoDashBoard) {
    SaveRoomCountdown();
  }
  if (scene == SceneNames::TambolaPlay && !PauseSteps::screens.TambolaMatchController.stopTimer()) Skipped("Tambola ball timer");
}

void PauseHandler::ComingBack(const std::string& scene) {
  bool offTable = BeforeSignIn(scene) || scene == SceneNames::GameSelection;
  if (!offTable && Settings::GetString(SettingsKeys::APP_PAUSE) == SettingsKeys::PausedYes)
    Settings::SetString(SettingsKeys::APP_PAUSE, SettingsKeys::PausedNo);
  if (BeforeSignIn(scene)) return;
  if (AtTable(scene)) {
    // The table closes it once the server has brought the client back.
    if (!LocalGame()) Overlay().OpenLoadingScreen(SocketEventReceiver::kPleaseWait);
    return;
  }
  Overlay().OpenLoadingScreen(SocketEventReceiver::kPleaseWait);
  if (scene == SceneNames::LudoDashBoard)
    RestoreRoomCountdown();
  else
    Overlay().CloseLoadingScreen();  // the dashboard and the other lobbies, under either spelling
}

// The server sees the player leave at once; the reconnect loop and the sign-in bring the
// client back to the table after the return.
void PauseHandler::CloseLink() {
  auto* handler = SocketHandler::Inst;
  auto* socket = handler ? handler->socket.get() : nullptr;
  if (!socket) {
    eng::LogWarning("pause handling: no link to close");
    return;
  }
  eng::LogInfo("<color=red>Closing the link for the pause</color>");
  socket->SetSid("");
  socket->Close();
}

void PauseHandler::SaveRoomCountdown() {
  auto& lobby = PauseSteps::screens.CreateSearchingPlayer;
  std::optional<int> left = lobby.Startsec();
  if (!left) return Skipped("room countdown");
  eng::LogInfo("Startsec : " + std::to_string(*left));
  if (!lobby.stopTimer()) return Skipped("room countdown");
  Settings::SetInt(SettingsKeys::startSec, *left);
  Settings::SetString(SettingsKeys::Timer, UtcText::Format(UtcText::Now()));
}

// The lobby closes the overlay itself; without it the overlay would cover the lobby for good.
void PauseHandler::RestoreRoomCountdown() {
  if (PauseSteps::screens.CreateSearchingPlayer.DisplayCurrentSec()) return;
  Skipped("room countdown");
  Overlay().CloseLoadingScreen();
}
