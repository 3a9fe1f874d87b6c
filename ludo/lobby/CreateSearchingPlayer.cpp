/*
 * Runs the waiting screen of a room's creator from server events and taps. StartCountdown drives
 * two separate clocks from one number of seconds: Ring, a routine that drains the ring each frame,
 * and SetTime, a once-a-second call that counts the text down and hides the timer at the end.
 * stopTimer ends the ring alone, so a restart relies on SetGameStartTxt to replace the text's
 * clock. DisplayCurrentSec feeds the same path after a pause with the time that is left.
 */
#include "ludo/lobby/CreateSearchingPlayer.h"

#include <algorithm>
#include <chrono>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventManager.h"
#include "core/UtcText.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/lobby/Lookup.h"
#include "ludo/lobby/LudoGameManager.h"
#include "ludo/lobby/LudoLobbyNames.h"
#include "ludo/lobby/PlayWithFriendsController.h"
#include "ludo/protocol/LudoRequests.h"
#include "shell/kit/LobbyServices.h"
#include "shell/kit/PopupKit.h"
#include "shell/kit/SendRequest.h"
#include "shell/share/ShareController.h"

namespace {

// True also means that PlayWithFriendsController::Inst is set, which onClickTimerOverBackBtn
// relies on when it uses the pointer.
bool Joining() {
  auto* friends = PlayWithFriendsController::Inst;
  return friends && friends->playerFriendState == PlayWithFriendsController::PlayerFriendState::Join;
}

// Without a lobby there is no closing animation, but the layer is still hidden.
void Close(eng::GameObject* screen) {
  if (auto* lobby = LudoGameManager::Inst) lobby->ClosePanelWithAnim(PopupKit::Box(screen));
  Lookup::SetScale(screen, 0);
}

}  // namespace

// The code's text is taken by place, as child 0 of "RoomCodeBg", not by its own name.
void CreateSearchingPlayer::Awake() {
  Inst = this;
  RoomWaitingScreen::Awake();
  codeText = Lookup::AtChild<eng::Text>(gameObject().Find(PopupKit::kBox), "RoomCodeBg", 0);
}

void CreateSearchingPlayer::OnDestroy() {
  // A newer screen may have registered itself already; its entry must stay.
  if (Inst == this) Inst = nullptr;
}

// The argument is the entry fee; the room code comes from randomString, which must be set before
// the call.
void CreateSearchingPlayer::setRandomstring(const std::string& bootValue) {
  if (auto* text = codeText.get()) text->text = randomString;
  seBootValue(bootValue);
}

void CreateSearchingPlayer::onSelectButton(const std::string& btnName) {
  LobbyServices::Click();
  if (btnName == LudoLobbyNames::kShareCode) {
    // The code is read back from the label, so a friend is sent exactly what the creator sees.
    const std::string code = codeText.get() ? codeText.get()->text : "";
    if (auto* share = ShareController::Inst)
      share->Share(kShareText + code, GS::Inst ? GS::Inst->playStoreLink : "", kShareTitle);
  } else if (btnName == LudoLobbyNames::kStart) {
    LobbyServices::OpenOverlay();
    SendRequest("CreateSearchingPlayer", LudoRequests::SEND_PLAYL_DATA());
  }
}

void CreateSearchingPlayer::OnReceivePTT_StartTimers(const EventEnvelope& data) {
  if (Joining()) return;  // a joiner sees no countdown
  // StartCountdown overwrites the routine's id, so an old ring left running could no longer be
  // stopped and would fight the new one over the fill.
  stopTimer();
  StartCountdown(BasicStuff::ReadInt(data, "time"));
}

void CreateSearchingPlayer::StartCountdown(int sec) {
  if (sec > 0) {
    cancleTimer = StartCoroutine(Ring(static_cast<float>(sec)));
  } else if (auto* ring = timerFill.get()) {
    ring->SetEnabled(false);  // no time left: no ring to divide by 0
  }
  // Nothing left shows "0S" and hides a second later, as the end of any countdown.
  SetGameStartTxt(std::max(sec, 0));
  Lookup::SetScale(timerObject.get(), 1);
}

// `sec` must be above 0, as it is the divisor. With 30 seconds and t at 7.5 the ring stands at
// 0.75.
eng::Routine CreateSearchingPlayer::Ring(float sec) {
  if (auto* ring = timerFill.get()) {
    // An earlier countdown without time may have switched the image off.
    ring->SetEnabled(true);
    ring->fillAmount = 1;
  }
  for (float t = 0; t < sec; t += eng::Time::deltaTime()) {
    if (auto* ring = timerFill.get()) ring->fillAmount = 1 - t / sec;
    co_await eng::NextFrame();
  }
  // The routine is over, so stopTimer has nothing to stop.
  cancleTimer = 0;
}

void CreateSearchingPlayer::SetGameStartTxt(int sec) {
  // A second repeating call would count two seconds down for each one that passes.
  CancelInvoke("SetTime");
  Startsec = sec;
  ShowSeconds();
  // The first call comes after a second: from 3 the text reads 3S, 2S, 1S, 0S, and the fourth call
  // hides the timer.
  InvokeRepeating("SetTime", 1, 1, [this] { SetTime(); });
}

void CreateSearchingPlayer::SetTime() {
  if (--Startsec < 0) {
    // Back to 0, so that the last text is "0S" and not "-1S".
    Startsec = 0;
    CancelInvoke("SetTime");
    Lookup::SetScale(timerObject.get(), 0);
  }
  ShowSeconds();
}

void CreateSearchingPlayer::ShowSeconds() {
  if (auto* text = timerText.get()) text->text = std::to_string(Startsec) + "S";
}

bool CreateSearchingPlayer::stopTimer() {
  if (cancleTimer) StopCoroutine(cancleTimer);
  cancleTimer = 0;
  if (auto* ring = timerFill.get()) ring->fillAmount = 1;
  return true;
}

void CreateSearchingPlayer::OnReceivePTT_T_R_Event() {
  if (auto* lobby = LudoGameManager::Inst) lobby->OpenPanelWithAnim(PopupKit::Box(timerOverObject.get()));
  Lookup::SetScale(timerOverObject.get(), 1);
}

// One popup serves both kinds of room, so the screen to close beneath it depends on whether this
// player joined or created.
void CreateSearchingPlayer::onClickTimerOverBackBtn() {
  Close(timerOverObject.get());
  auto* friends = PlayWithFriendsController::Inst;
  eng::GameObject* waiting = Joining() ? friends->joinPlayerFindScreen.get() : &gameObject();
  Close(waiting);
}

bool CreateSearchingPlayer::DisplayCurrentSec() {
  LobbyServices::CloseOverlay();
  if (!Lookup::Shown(&gameObject())) return true;
  const auto paused = UtcText::Parse(eng::Settings::GetString(SettingsKeys::Timer));
  if (!paused) {
    eng::LogWarning("room countdown: unreadable pause time, not restored");
    return true;
  }
  // With 20 seconds stored and a pause of 8 the countdown goes on from 12; after a pause of 25 it
  // gets -5, which StartCountdown shows as finished.
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(UtcText::Now() - *paused).count();
  const int left = eng::Settings::GetInt(SettingsKeys::startSec) - static_cast<int>(elapsed);
  stopTimer();
  StartCountdown(left);
  return true;
}

void CreateSearchingPlayer::setJTData(const EventEnvelope& data) {
  BasicStuff::Read(data, "_id");
  const int si = BasicStuff::ReadInt(data, "si");
  const int ap = BasicStuff::ReadInt(data, "ap");
  // Set before the screen is looked up, so the room's size is kept even when the event is dropped
  // below.
  if (GS::Inst) GS::Inst->MaxPlayer = ap;
  const std::string un = BasicStuff::Read(data, "un");
  const std::string pp = BasicStuff::Read(data, "pp");
  const std::string ult = BasicStuff::Read(data, "ult");
  auto* screen = Inst;
  if (!screen || screen->destroyed()) return eng::LogWarning("JT: no create waiting screen, dropped");
  screen->setPlayerName(si, un, pp, ult);
}
