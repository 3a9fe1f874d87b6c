/*
 * Runs the lobby once its scene is built: Awake finds the shared popups by name, Start fills the
 * header from the global state, and from then on button names and server events decide which popup
 * or list comes up. Showing and dismissing goes mostly through PopupKit. The global teenPattiType
 * records which of the two ways to a table the player took last.
 */
#include "teenpatti/lobby/TeenPattiGameManager.h"

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/kit/LobbyServices.h"
#include "shell/kit/SendRequest.h"
#include "shell/look/PlainNumber.h"
#include "shell/picture/IMGLoader.h"
#include "teenpatti/lobby/TeenPattiLobbyNames.h"
#include "teenpatti/protocol/TeenPattiRequests.h"

namespace {

eng::GameObject* Named(const char* name) { return eng::Engine::Get().scenes().Find(name); }

}  // namespace

// Looks up only the shared popups and their boxes. The join alert, the chooser and the header's
// widgets are set by the scene builder instead. Each popup has to be found before its box can be
// taken from it.
void TeenPattiGameManager::Awake() {
  Inst = this;
  eng::Screen::SetOrientation(eng::Orientation::Landscape);
  alertPopup = Named(PopupKit::kAlertPopup);
  exitPopUp = Named(PopupKit::kExitPopup);
  exitPopUpBG = PopupKit::Box(exitPopUp.get());
  chipsPopUp = Named(PopupKit::kChipsPopup);
  chipsPopUpBG = PopupKit::Box(chipsPopUp.get());
  stasticsScreen = Named(PopupKit::kStatisticsScreen);
  staticticBG = PopupKit::Box(stasticsScreen.get());
  popups_.ListenForBackKey();
}

void TeenPattiGameManager::Start() {
  eng::Screen::SetSleepTimeout(eng::Screen::kSleepNever);
  // The dashboard opens the overlay before it loads the lobby; nothing else would take it away.
  LobbyServices::CloseOverlay();
  // Without the global state the header keeps the empty texts it was built with. The overlay is
  // closed before this check, so it goes away in either case.
  const GS* gs = GS::Inst;
  if (!gs) return;
  if (auto* text = userName.get()) text->text = gs->userinfo.Name;
  if (auto* text = userChips.get()) text->text = PlainNumber(gs->userinfo.Chips);
  if (auto* text = WinAMount.get()) text->text = gs->winAmount;
  if (auto* picture = profilePic.get()) picture->LoadIMG(gs->userinfo.PicUrl, false);
}

void TeenPattiGameManager::OnDestroy() {
  // Clears the pointer only if it is still this lobby's, so that a newer lobby which has already
  // woken keeps its own.
  if (Inst == this) Inst = nullptr;
}

void TeenPattiGameManager::onClickButtons(const std::string& btnName) {
  LobbyServices::ClickAlways();
  // The exit popup's answers are taken first; a true result means the name is dealt with and must
  // not reach the branches below.
  if (popups_.AnswerExit(btnName)) return;
  if (btnName == TeenPattiLobbyNames::kPlayNow) {
    SendRequest("TeenPattiGameManager", TeenPattiRequests::SEND_BL_DATA());
    SendRequest("TeenPattiGameManager", TeenPattiRequests::SEND_BVL_DATA());
    if (GS::Inst) GS::Inst->teenPattiType = GS::TeenPattiType::PlayNow;
  } else if (btnName == TeenPattiLobbyNames::kVariations) {
    // Nothing is asked of the server yet: the list request waits until a variation is picked in
    // the chooser.
    PopupKit::Show(variationsPanel.get());
    if (GS::Inst) GS::Inst->teenPattiType = GS::TeenPattiType::Variation;
  } else if (btnName == PopupKit::kStatistics) {
    PopupKit::AskStatistics("TeenPattiGameManager");
    PopupKit::Show(stasticsScreen.get());
  } else if (btnName == TeenPattiLobbyNames::kExit) {
    popups_.ShowExit();
  } else if (btnName == TeenPattiLobbyNames::kChipsOk) {
    // The animation is given only the box; the backdrop goes by setting the popup's own scale to
    // 0.
    ClosePanelWithAnim(chipsPopUpBG.get());
    if (auto* chips = chipsPopUp.get()) chips->rect().SetScale(0);
  }
}

// Closes the refused-join alert, AlertPopup; the next method closes the error alert, alertPopup,
// which differs only in its first letter.
void TeenPattiGameManager::onClickOkayALert() { PopupKit::Dismiss(AlertPopup.get()); }

void TeenPattiGameManager::onClickOkayAlertPopup() { PopupKit::Dismiss(alertPopup.get()); }

void TeenPattiGameManager::OnReceivePLAYTP(const EventEnvelope& data) {
  PopupKit::ShowMessage(AlertPopup.get(), alertText, BasicStuff::Read(data, "msg"));
}

void TeenPattiGameManager::onReceive_Error_Event(const EventEnvelope& data) {
  // Read first, so that a missing message throws before the overlay or the popup is touched.
  const std::string msg = BasicStuff::Read(data, "msg");
  LobbyServices::CloseOverlay();
  PopupKit::Show(alertPopup.get());
  auto* box = PopupKit::Box(alertPopup.get());
  if (auto* text = box ? box->Find("text") : nullptr)
    if (auto* label = text->GetComponent<eng::Text>()) label->text = msg;
}

void TeenPattiGameManager::onReceive_IC_Event() { PopupKit::Show(chipsPopUp.get()); }

void TeenPattiGameManager::OpenPanelWithAnim(eng::GameObject* Panel) { PanelAnimations::OpenPanelWithAnim(Panel); }

void TeenPattiGameManager::ClosePanelWithAnim(eng::GameObject* Panel) { PanelAnimations::ClosePanelWithAnim(Panel); }

void TeenPattiGameManager::OpenButtonsWithAnim(eng::GameObject* Btn) { PanelAnimations::OpenButtonsWithAnim(Btn); }

void TeenPattiGameManager::CloseButtonsWithAnim(eng::GameObject* Btn) { PanelAnimations::CloseButtonsWithAnim(Btn); }
