/*
 * Runs the match screen: it maps seats to panels, finds the tokens a move would capture, and shows
 * the exit dialog, results and chat bubbles. Seat lookups go through the SeatIndex on each panel,
 * which starts as the list position and is renumbered once the own seat is known. Popups stay in
 * the scene and are shown or hidden by setting their scale to 1 or 0. Scene changes and popup
 * closing wait in coroutines, so that overlays and animations have time to show.
 */
#include "ludo/table/GameManager.h"

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SocketEventManager.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "ludo/match/ChatScreenController.h"
#include "ludo/protocol/LudoRequests.h"
#include "ludo/table/LudoBoxProperty.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayer.h"
#include "ludo/table/LudoReferee.h"
#include "ludo/table/Players.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/kit/SendRequest.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/WinningSound.h"

void GameManager::Awake() {
  Inst = this;
  if (GS::Inst && GS::Inst->isCanRejoin)
    SendRequest("GameManager", [&user = GS::Inst->userinfo](SocketEventManager& m) {
      return m.SEND_RJT_DATA(user.ID, user.Game_Type);
    });
  Create_Player_List();
  // The handler captures this, so the id is kept for OnDestroy; a subscription that outlived the
  // component would call into a dead object.
  if (eng::Engine::Exists()) backKeySub_ = eng::Engine::Get().events().backPressed.Subscribe([this] { OnBackKey(); });
}

void GameManager::Start() { eng::Screen::SetSleepTimeout(eng::Screen::kSleepNever); }

void GameManager::OnDestroy() {
  if (eng::Engine::Exists()) eng::Engine::Get().events().backPressed.Unsubscribe(backKeySub_);
  // Clears the pointer only if it is still this one: a newer GameManager whose Awake has already
  // run keeps its place.
  if (Inst == this) Inst = nullptr;
}

void GameManager::OnBackKey() {
  auto* popup = exitPopUp.get();
  // With the dialog already open the key does nothing, so a second press does not replay the
  // opening animation.
  if (!popup || !popup->rect().hidden()) return;
  popup->rect().SetScale(1);
  PanelAnimations::OpenPanelWithAnim(exitPopUpBG.get());
}

void GameManager::onClickButtons(const std::string& btnName) {
  if (auto* sm = SoundManager::Inst) sm->PlaySound(sm->ButtonClick);
  if (btnName == "exit") {
    if (auto* popup = exitPopUp.get()) popup->rect().SetScale(1);
    PanelAnimations::OpenPanelWithAnim(exitPopUpBG.get());
  } else if (btnName == "exitYes") {
    isWinner = false;
    // The leave request goes out before the scene change is scheduled; the overlay covers the wait
    // in between.
    SendRequest("GameManager", [](SocketEventManager& m) { return m.SEND_LT_DATA(); });
    if (auto* overlay = LoadingOverlay::Inst) overlay->OpenLoadingScreen("Please wait..");
    StartCoroutine(LoadScene(SceneNames::LudoDashBoard));
  } else if (btnName == "exitNo") {
    PanelAnimations::ClosePanelWithAnim(exitPopUpBG.get());
    // The popup itself is scaled to 0 only after the delay; doing it here would hide the closing
    // animation.
    StartCoroutine(closeexitPopUP());
  } else if (btnName == "chat") {
    SendRequest("GameManager", LudoRequests::SEND_GACM_DATA());
  }
}

// The name is taken by value because the coroutine reads it after the wait, when a caller's
// temporary string would be gone.
eng::Routine GameManager::LoadScene(std::string sceneName) {
  co_await eng::WaitForSeconds(kSceneDelay);
  if (eng::Engine::Exists()) eng::Engine::Get().scenes().LoadScene(sceneName);
}

eng::Routine GameManager::closeexitPopUP() {
  co_await eng::WaitForSeconds(kSceneDelay);
  if (auto* popup = exitPopUp.get()) popup->rect().SetScale(0);
}

void GameManager::OnReceiveWinnerevent(const nlohmann::ordered_json& data) {
  isWinner = true;
  if (auto* sm = SoundManager::Inst) sm->PlaySound(sm->WinSound);
  const auto& pi = BasicStuff::At(data, "pi");
  if (!pi.is_array() || !GS::Inst) return;
  for (const auto& e : pi) {
    if (!e.is_object() || e.empty() || !e.contains("si")) continue;
    // The list holds results by seat, and only the entry for the user's own seat opens a panel.
    if (BasicStuff::ReadInt(e, "si") != GS::Inst->userinfo.Player_Seat) continue;
    const std::string status = BasicStuff::Read(e, "status");
    const std::string chips = BasicStuff::Read(e, "chips");
    if (status == "loser") {
      if (auto* lose = Lose.get()) lose->rect().SetScale(1);
      PanelAnimations::OpenButtonsWithAnim(LoseBG.get());
      if (auto* jingle = WinningSound::Inst) jingle->PlaySound(jingle->LoseLudo);
      continue;
    }
    // A status that is none of the three winner names gives an empty rank, and the entry is then
    // skipped without a panel. "secondwinner" shows as "RANK : 2".
    const char* rank = status == "firstwinner" ? "1" : status == "secondwinner" ? "2" : status == "thirdwinner" ? "3" : "";
    if (!*rank) continue;
    if (auto* win = Winner.get()) win->rect().SetScale(1);
    PanelAnimations::OpenButtonsWithAnim(WinnerBG.get());
    if (auto* jingle = WinningSound::Inst) jingle->PlaySound(jingle->WinLudo);
    if (auto* t = winRank.get()) t->text = std::string("RANK : ") + rank;
    if (auto* t = winChips.get()) t->text = "You win " + chips + " coins";
  }
}

void GameManager::OnReceiveSMIT(const nlohmann::ordered_json& data) {
  if (auto* chat = ChatScreenController::Inst) chat->Hide();
  const int si = BasicStuff::ReadInt(data, "si");
  const std::string text = BasicStuff::Read(data, "text");
  auto* panel = si >= 0 && si <= 3 ? GetPlayerSetIndex(si) : nullptr;
  if (!panel) {
    eng::LogWarning("SMIT: seat " + std::to_string(si) + " has no panel");
    return;
  }
  if (auto* t = panel->BubbleText.get()) {
    t->text = text;
    PanelAnimations::OpenButtonsWithAnim(t->gameObject().parent());
  }
  // The timer is not tied to this panel: closeBubble hides the bubbles of all panels.
  Invoke("closeBubble", kBubbleSeconds, [this] { closeBubble(); });
}

void GameManager::closeBubble() {
  for (auto& ref : player_list)
    if (auto* p = ref.get())
      if (auto* t = p->BubbleText.get(); t && t->gameObject().parent()) t->gameObject().parent()->rect().SetScale(0);
}

void GameManager::Create_Player_List() {
  for (std::size_t i = 0; i < player_list.size(); ++i)
    if (auto* p = player_list[i].get()) {
      p->SeatIndex = static_cast<int>(i);
      p->PlayerID = "";
    }
}

// Numbers the panels from the user's seat onwards, so the first panel is the user's. With four
// panels and id 2 they get 2, 3, 0, 1. One subtraction does the wrapping, so id has to lie between
// 0 and the panel count.
void GameManager::SetPlayerSeatIndex(int id) {
  const int n = static_cast<int>(player_list.size());
  for (int i = 0; i < n; ++i)
    if (auto* p = player_list[i].get()) p->SeatIndex = id + i >= n ? id + i - n : id + i;
}

// Returns null when no panel has the seat. The scan runs to the end, so the last match would win
// if two panels shared a number.
Players* GameManager::GetPlayerSetIndex(int id) const {
  Players* found = nullptr;
  for (auto& ref : player_list)
    if (auto* p = ref.get(); p && p->SeatIndex == id) found = p;
  return found;
}

// Gives -1 when no panel has the colour. It depends on the panel colours that
// LudoBoardController::setColorOfPLayer hands out.
int GameManager::getSeatIndexFromHomePlayerTokenColor(const std::string& TokenColor) const {
  int seat = -1;
  for (auto& ref : player_list)
    if (auto* p = ref.get(); p && p->tokenColor == TokenColor) seat = p->SeatIndex;
  return seat;
}

// Tells whether the current dice value takes the token onto opposing ones. KillDataAll lists every
// victim, while the two KILL_ indexes keep the last one found. Without a hit KillDataAll is left
// as a null value and the indexes keep their old contents, so callers must go by the result.
bool GameManager::CanKill(LudoPlayer* thiskukari) {
  KillDataAll = nlohmann::ordered_json();
  auto* mc = table ? table->match() : nullptr;
  auto* gs = GS::Inst;
  auto* mover = thiskukari;
  auto* moverHome = mover ? mover->playerHome.get() : nullptr;
  if (!mc || !gs || !moverHome || gs->gameMode != GS::GameMode::CLASSIC) return false;
  auto* referee = table->referee();
  const bool teamPlay = referee && referee->TeamPlay();
  const int m = mover->MovementStep;
  // Steps 1 to 51 lie on the shared track; a token below that has not entered, and one above is in
  // its own home column, where nobody else can stand.
  if (m < 1 || m > 51) return false;
  // Squares are compared, not step numbers, since each colour counts from its own start. A blue
  // token on step 14 with a 4 reaches step 18, track square 17; a red token on step 5 stands there
  // too, as red starts at square 13.
  auto* landing = moverHome->PathSquare(m + mc->dicenumber);
  bool hit = false;
  for (auto& ref : ALLKUKARIS) {
    auto* victim = ref.get();
    auto* home = victim ? victim->playerHome.get() : nullptr;
    if (!home || home->player == moverHome->player) continue;
    if (victim->gameObject().name() == mover->gameObject().name()) continue;
    const int v = victim->MovementStep;
    // Step 1 is the victim's start square, which is a star, and steps past 51 are in its home
    // column.
    if (v < 2 || v > 51) continue;
    auto* square = home->PathSquare(v);
    // The victim's square is tested for null first, so a landing beyond the path, if null, can
    // never match a missing square.
    if (!square || square->box_type == BoxType::Star || square != landing) continue;
    if (teamPlay && home->tokeColor == LudoColors::Partner(moverHome->tokeColor)) continue;
    KILL_Player_Index = getSeatIndexFromHomePlayerTokenColor(home->tokeColor);
    // Token numbers start at 1 but are sent from 0, so token 3 goes out as okukari 2.
    KILL_Kukari_Index = victim->playerno - 1;
    KillDataAll.push_back({{"osi", KILL_Player_Index}, {"okukari", KILL_Kukari_Index}});
    hit = true;
  }
  return hit;
}
