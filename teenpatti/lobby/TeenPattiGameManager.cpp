#include "teenpatti/lobby/TeenPattiGameManager.h"
#include "teenpatti/protocol/TeenPattiRequests.h"

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "core/SocketEventManager.h"
#include "core/SocketHandler.h"
#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/loading/LudoLoading.h"
#include "shell/look/PlainNumber.h"
#include "shell/picture/IMGLoader.h"
#include "shell/sound/SoundManager.h"

namespace {

eng::GameObject* Named(const char* name) { return eng::Engine::Get().scenes().Find(name); }

eng::GameObject* BoxOf(eng::GameObject* popup) { return popup ? popup->Find("BG") : nullptr; }

void Send(EventEnvelope (SocketEventManager::*build)()) {
  if (SocketEventManager::Inst && SocketHandler::Inst) SocketHandler::Inst->SendData((SocketEventManager::Inst->*build)());
}

void Send(EventEnvelope (*build)()) {
  if (SocketEventManager::Inst && SocketHandler::Inst) SocketHandler::Inst->SendData(build());
}


}  // namespace

void TeenPattiGameManager::Awake() {
  Inst = this;
  eng::Screen::SetOrientation(eng::Orientation::Landscape);
  alertPopup = Named("AlertPopup");
  exitPopUp = Named("ExitToLobby");
  exitPopUpBG = BoxOf(exitPopUp.get());
  chipsPopUp = Named("ChipsOver");
  chipsPopUpBG = BoxOf(chipsPopUp.get());
  stasticsScreen = Named("StatictisScreen");
  staticticBG = BoxOf(stasticsScreen.get());
  backSub_ = eng::Engine::Get().events().backPressed.Subscribe([this] { onBackKey(); });
}

void TeenPattiGameManager::Start() {
  eng::Screen::SetSleepTimeout(eng::Screen::kSleepNever);
  // The dashboard opens the overlay before it loads the lobby; nothing else would take it away.
  if (auto* overlay = LudoLoading::Inst) overlay->CloseLoadingScreen();
  const GS* gs = GS::Inst;
  if (!gs) return;
  if (auto* text = userName.get()) text->text = gs->userinfo.Name;
  if (auto* text = userChips.get()) text->text = PlainNumber(gs->userinfo.Chips);
  if (auto* text = WinAMount.get()) text->text = gs->winAmount;
  if (auto* picture = profilePic.get()) picture->LoadIMG(gs->userinfo.PicUrl, false);
}

void TeenPattiGameManager::onBackKey() {
  auto* exit = exitPopUp.get();
  if (exit && exit->rect().hidden()) open(exit, exitPopUpBG.get());
}

void TeenPattiGameManager::OnDestroy() {
  if (eng::Engine::Exists()) eng::Engine::Get().events().backPressed.Unsubscribe(backSub_);
  if (Inst == this) Inst = nullptr;
}

void TeenPattiGameManager::open(eng::GameObject* popup, eng::GameObject* box) {
  if (popup) popup->rect().SetScale(1);
  OpenPanelWithAnim(box);
}

void TeenPattiGameManager::onClickButtons(const std::string& btnName) {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySoundTeenPatti(sounds->ButtonClick);
  if (btnName == "PlayNow") {
    Send(&TeenPattiRequests::SEND_BL_DATA);
    Send(&TeenPattiRequests::SEND_BVL_DATA);
    if (GS::Inst) GS::Inst->teenPattiType = GS::TeenPattiType::PlayNow;
  } else if (btnName == "Variations") {
    open(variationsPanel.get(), BoxOf(variationsPanel.get()));
    if (GS::Inst) GS::Inst->teenPattiType = GS::TeenPattiType::Variation;
  } else if (btnName == "Statistics") {
    Send(&SocketEventManager::SEND_MP_DATA);
    open(stasticsScreen.get(), staticticBG.get());
  } else if (btnName == "exit") {
    open(exitPopUp.get(), exitPopUpBG.get());
  } else if (btnName == "exitYes") {
    if (auto* overlay = LudoLoading::Inst) overlay->OpenLoadingScreen(LudoLoading::kPleaseWait);
    StartCoroutine(leave());
  } else if (btnName == "exitNo") {
    ClosePanelWithAnim(exitPopUpBG.get());
    StartCoroutine(closeExit());
  } else if (btnName == "Ok") {
    ClosePanelWithAnim(chipsPopUpBG.get());
    if (auto* chips = chipsPopUp.get()) chips->rect().SetScale(0);
  }
}

eng::Routine TeenPattiGameManager::leave() {
  co_await eng::WaitForSeconds(kLeaveDelay);
  eng::Engine::Get().scenes().LoadScene(SceneNames::GameSelection);
}

eng::Routine TeenPattiGameManager::closeExit() {
  co_await eng::WaitForSeconds(kExitCloseDelay);
  if (auto* exit = exitPopUp.get()) exit->rect().SetScale(0);
}

void TeenPattiGameManager::onClickOkayALert() {
  if (auto* popup = AlertPopup.get()) popup->rect().SetScale(0);
  ClosePanelWithAnim(BoxOf(AlertPopup.get()));
}

void TeenPattiGameManager::onClickOkayAlertPopup() {
  if (auto* popup = alertPopup.get()) popup->rect().SetScale(0);
  ClosePanelWithAnim(BoxOf(alertPopup.get()));
}

void TeenPattiGameManager::OnReceivePLAYTP(const EventEnvelope& data) {
  const std::string msg = BasicStuff::Read(data, "msg");
  if (auto* text = alertText.get()) text->text = msg;
  open(AlertPopup.get(), BoxOf(AlertPopup.get()));
}

void TeenPattiGameManager::onReceive_Error_Event(const EventEnvelope& data) {
  const std::string msg = BasicStuff::Read(data, "msg");
  if (auto* overlay = LudoLoading::Inst) overlay->CloseLoadingScreen();
  open(alertPopup.get(), BoxOf(alertPopup.get()));
  if (auto* text = alertPopup ? alertPopup.get()->Find("BG/text") : nullptr)
    if (auto* label = text->GetComponent<eng::Text>()) label->text = msg;
}

void TeenPattiGameManager::onReceive_IC_Event() { open(chipsPopUp.get(), chipsPopUpBG.get()); }

void TeenPattiGameManager::OpenPanelWithAnim(eng::GameObject* Panel) { PanelAnimations::OpenPanelWithAnim(Panel); }

void TeenPattiGameManager::ClosePanelWithAnim(eng::GameObject* Panel) { PanelAnimations::ClosePanelWithAnim(Panel); }

void TeenPattiGameManager::OpenButtonsWithAnim(eng::GameObject* Btn) { PanelAnimations::OpenButtonsWithAnim(Btn); }

void TeenPattiGameManager::CloseButtonsWithAnim(eng::GameObject* Btn) { PanelAnimations::CloseButtonsWithAnim(Btn); }
