/*
 * Runs the private-room panel from one button dispatcher and a set of server event handlers.
 * Creating or joining a room raises the loading overlay, which stays up until the waiting screen
 * opens. GetCreateJoin records which side the player took, and later events read it to choose what
 * to show. The ids in request_Id, s_ID, tb_Id and bv are shared between the events that fill them
 * and the taps that send them, so an answer must go out before the next request is loaded.
 */
#include "tambola/room/TambolaCreateJoinController.h"

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SocketEventManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/kit/LobbyServices.h"
#include "shell/kit/PopupKit.h"
#include "shell/kit/SendRequest.h"
#include "tambola/TambolaLook.h"
#include "tambola/protocol/TambolaRequests.h"
#include "tambola/room/TambolaRoomNames.h"

namespace {

using Anim = PanelAnimations;
namespace N = TambolaRoomNames;

eng::GameObject* BG(const eng::Ref<eng::GameObject>& popup) { return PopupKit::Box(popup.get()); }

void Show(const eng::Ref<eng::GameObject>& popup, bool on) {
  // Scale alone hides a popup: 1 shows it, 0 hides it, and the object stays alive so its parts can
  // still be found and filled. An empty reference is skipped.
  if (auto* p = popup.get()) p->rect().SetScale(on ? 1.0f : 0.0f);
}

void SetText(const eng::Ref<eng::Text>& label, const std::string& value) {
  if (auto* t = label.get()) t->text = value;
}

eng::Text* TextAt(eng::GameObject* object) { return object ? object->GetComponent<eng::Text>() : nullptr; }

// A button shown or hidden by its image: hidden, it is neither drawn nor tapped.
void ShowButton(const eng::Ref<eng::GameObject>& button, bool on) {
  auto* b = button.get();
  if (!b) return;
  if (auto* image = b->GetComponent<eng::Image>()) image->SetEnabled(on);
  if (auto* clickable = b->GetComponent<eng::Button>()) clickable->SetEnabled(on);
  for (int i = 0; i < b->childCount(); ++i)
    if (auto* label = b->GetChild(i)->GetComponent<eng::Text>()) label->SetEnabled(on);
}

void Overlay(bool open) { open ? LobbyServices::OpenOverlay() : LobbyServices::CloseOverlay(); }

// A request built already, or one for the app's builders.
template <class Request>
void Send(const Request& request) {
  SendRequest("TambolaCreateJoinController", request);
}

}  // namespace

std::string TambolaCreateJoinController::MakeRoomCode() {
  // sizeof counts the string's closing zero, so one is taken off to keep it out of the draw: 38
  // bytes leave 37 characters to pick from.
  constexpr int kLetters = sizeof(kAlphabet) - 1;
  std::string code;
  for (int i = 0; i < kCodeLength; ++i) code += kAlphabet[eng::Random::Range(0, kLetters)];
  return code;
}

void TambolaCreateJoinController::Awake() {
  Inst = this;
  waitPlayerList.clear();
  auto& panel = gameObject();
  createScreen = panel.Find(N::kCreatePopup);
  joinScreen = panel.Find(N::kJoinPopup);
  waitPlayerScreen = panel.Find(N::kWaitingPopup);
  endGameScreen = panel.Find(N::kEndGamePopup);
  // What the panel finds in a popup's box.
  auto inBox = [](const eng::Ref<eng::GameObject>& popup, const char* name) -> eng::GameObject* {
    auto* box = BG(popup);
    auto* found = box ? box->Find(name) : nullptr;
    if (!found) eng::LogWarning(std::string("TambolaCreateJoinController: no ") + name);
    return found;
  };
  alertPopUp = inBox(joinScreen, N::kAlert);
  alertText = alertPopUp.get() ? TextAt(alertPopUp.get()->Find(N::kAlertText)) : nullptr;
  auto codeText = [&inBox](const eng::Ref<eng::GameObject>& popup) -> eng::Text* {
    auto* code = inBox(popup, N::kYourCode);
    return code ? TextAt(code->GetChild(0)) : nullptr;
  };
  roomId = codeText(createScreen);
  waitRoomId = codeText(waitPlayerScreen);
  auto fieldAt = [&inBox](const eng::Ref<eng::GameObject>& popup, const char* name) -> eng::InputField* {
    auto* input = inBox(popup, name);
    return input ? input->GetComponent<eng::InputField>() : nullptr;
  };
  partyNameField = fieldAt(createScreen, N::kPartyName);
  joinIdField = fieldAt(joinScreen, N::kJoinId);
  playBtn = inBox(waitPlayerScreen, N::kPlayBtn);
  joinBtn = inBox(waitPlayerScreen, N::kJoinBtn);
  ticketValue = kFees[0];
  SetText(waitRoomId, "");
  if (auto* gs = GS::Inst) gs->ticketNumber = 1;
}

void TambolaCreateJoinController::OnDestroy() {
  // Clears the shared pointer only if it is still this panel, so a newer panel that has already
  // registered in Awake is not lost.
  if (Inst == this) Inst = nullptr;
}

void TambolaCreateJoinController::ShowCode(const std::string& code) {
  SetText(roomId, kCodePrefix + code);
  SetText(waitRoomId, kCodePrefix + code);
}

void TambolaCreateJoinController::ClearWaitingList() {
  for (auto& row : waitPlayerList) eng::Destroy(row.get());
  waitPlayerList.clear();
}

// Turns all three radios of one group off, then lights the chosen one. The count must be 1 to 3,
// as it indexes both arrays less one: 2 lights radios[1], sets the fee to 2000 and ticketNumber to
// 2. The two groups share ticketValue, so the last choice in either popup is the one sent.
void TambolaCreateJoinController::ChooseTickets(std::array<eng::Ref<eng::Image>, 3>& radios, int count) {
  for (auto& radio : radios)
    if (auto* r = radio.get()) r->sprite = "Tambola/ticket_radio_off";
  if (auto* r = radios[count - 1].get()) r->sprite = "Tambola/ticket_radio_on";
  ticketValue = kFees[count - 1];
  if (auto* gs = GS::Inst) gs->ticketNumber = count;
}

void TambolaCreateJoinController::onSelectGameButtons(const std::string& btnName) {
  LobbyServices::Click();
  for (int n = 1; n <= 3; ++n) {
    if (btnName == N::kCreateTicket + std::to_string(n)) return ChooseTickets(create, n);
    if (btnName == N::kJoinTicket + std::to_string(n)) return ChooseTickets(join, n);
  }
  if (btnName == N::kCreate) {
    ClearWaitingList();
    // A new code is drawn each time the popup opens and kept in randomString, so the create
    // request later carries the same code that is on screen.
    randomString = MakeRoomCode();
    ShowCode(randomString);
    Show(createScreen, true);
    Anim::OpenPanelWithAnim(BG(createScreen));
    GetCreateJoin = createJoin::Crate;
  } else if (btnName == N::kJoin) {
    ClearWaitingList();
    Show(joinScreen, true);
    Anim::OpenPanelWithAnim(BG(joinScreen));
    GetCreateJoin = createJoin::Join;
  } else if (btnName == N::kCreateProceed) {
    Send(TambolaRequests::SEND_CPTT_DATA(ticketValue, kRoomSeats, randomString, partyName));
    Overlay(true);
  } else if (btnName == N::kJoinTable) {
    // An empty code is turned away before the overlay goes up and before anything is sent, so the
    // player can close the alert and type again.
    if (joinId.empty()) return openAlertPopup("Please enter room code");
    Overlay(true);
    Send(TambolaRequests::SEND_JFPTT_DATA(ticketValue, joinId));
  } else if (btnName == N::kJoinOpponent) {
    // tb_Id and bv come from the last table event received. The button is then hidden so the same
    // join is not sent twice.
    Send(TambolaRequests::SEND_JPT_DATA(tb_Id, bv));
    ShowButton(joinBtn, false);
  } else if (btnName == N::kPlay) {
    Overlay(true);
    Send(TambolaRequests::SEND_PLAY_DATA());
  } else if (btnName == N::kOk) {
    Anim::ClosePanelWithAnim(alertPopUp.get());
  } else if (btnName == N::kBackOnPlay) {
    Show(endGameScreen, true);
    Anim::OpenPanelWithAnim(BG(endGameScreen));
    Show(waitPlayerScreen, false);
    Anim::ClosePanelWithAnim(BG(waitPlayerScreen));
  } else if (btnName == N::kEndGameNo) {
    Show(endGameScreen, false);
    Anim::ClosePanelWithAnim(BG(endGameScreen));
    Show(waitPlayerScreen, true);
    Anim::OpenPanelWithAnim(BG(waitPlayerScreen));
  } else if (btnName == N::kEndGameYes) {
    for (auto* popup : {&createScreen, &waitPlayerScreen, &endGameScreen, &joinScreen}) {
      Anim::ClosePanelWithAnim(BG(*popup));
      Show(*popup, false);
    }
    ClearWaitingList();
    // Requests to join the room left behind go with it.
    waitingRequests.clear();
    // Hiding the notification also matters to onReceiveIFPTEvent, which queues requests while it
    // is visible; left open, the next room's first request would wait behind a stale one.
    Show(NotificatioPopUp, false);
    Send([](SocketEventManager& m) { return m.SEND_LTT_DATA(); });
    randomString.clear();
  }
}

void TambolaCreateJoinController::OnEnterEndPartyName(eng::InputField* inputField) {
  if (inputField) partyName = inputField->text;
}

void TambolaCreateJoinController::OnEnterEndJoinId(eng::InputField* inputField) {
  if (inputField) joinId = inputField->text;
}

void TambolaCreateJoinController::onClickAcceptButton() {
  Send(TambolaRequests::SEND_ATR_DATA(request_Id, s_ID, tb_Id, bv));
  NextRequest();
}

void TambolaCreateJoinController::onClickDeniedButton() {
  // The lambda reads request_Id when it runs rather than copying it here, so it relies on running
  // before NextRequest replaces the field.
  Send([this](SocketEventManager& m) { return m.SEND_RFPT_DATA(request_Id); });
  NextRequest();
}

void TambolaCreateJoinController::OpenFresh() {
  // A visible waiting or end-game screen means the player is in a room, so nothing is reset,
  // including the ticket choice and the typed code.
  for (auto* inRoom : {&waitPlayerScreen, &endGameScreen})
    if (auto* p = inRoom->get(); p && !p->rect().hidden()) return;
  for (auto* popup : {&createScreen, &joinScreen}) {
    if (auto* box = BG(*popup)) box->rect().SetScale(0);
    Show(*popup, false);
  }
  Show(alertPopUp, false);
  partyName.clear();
  joinId.clear();
  // The visible fields are emptied along with the strings, since the strings are otherwise
  // refreshed only by the end-of-edit handlers and the two would disagree.
  for (auto* field : {&partyNameField, &joinIdField})
    if (auto* f = field->get()) f->SetText({});
  ChooseTickets(join, 1);
  ChooseTickets(create, 1);
}

void TambolaCreateJoinController::resetRoomID() {
  SetText(roomId, "");
  SetText(waitRoomId, "");
}

void TambolaCreateJoinController::onReceiveIFPTEvent(const EventEnvelope& data) {
  JoinRequest request;
  request.id = BasicStuff::Read(data, "_id");
  request.table = BasicStuff::Read(data, "t_id");
  request.fee = BasicStuff::ReadInt(data, "bv");
  // On the joining side the event only supplies the ids that the later join request sends, so no
  // popup appears and the seat is cleared. On the creating side it is a friend's request that
  // needs an answer.
  if (GetCreateJoin == createJoin::Join) {
    request_Id = request.id;
    tb_Id = request.table;
    bv = request.fee;
    s_ID.clear();
    return;
  }
  request.message = BasicStuff::Read(data, "msg");
  request.seat = BasicStuff::Read(data, "s");
  // A request already showing is answered first; this one waits its turn.
  if (auto* popup = NotificatioPopUp.get(); popup && !popup->rect().hidden()) {
    waitingRequests.push_back(std::move(request));
    return;
  }
  ShowRequest(request);
}

void TambolaCreateJoinController::ShowRequest(const JoinRequest& request) {
  request_Id = request.id;
  tb_Id = request.table;
  bv = request.fee;
  s_ID = request.seat;
  SetText(notifyText, request.message);
  Show(NotificatioPopUp, true);
}

void TambolaCreateJoinController::NextRequest() {
  if (waitingRequests.empty()) return Show(NotificatioPopUp, false);
  // ShowRequest copies the front entry's fields before pop_front destroys it; popping first would
  // leave the reference dangling.
  ShowRequest(waitingRequests.front());
  waitingRequests.pop_front();
}

void TambolaCreateJoinController::onReceiveWFPEvent(const EventEnvelope& data) {
  Overlay(false);
  // The old table id and fee are dropped before reading, so a read that fails cannot leave an
  // earlier room's values for the join button to send.
  tb_Id.clear();
  bv = 0;
  tb_Id = BasicStuff::Read(data, "_id");
  bv = BasicStuff::ReadInt(data, "bv");
  SetText(waitRoomId, kCodePrefix + BasicStuff::Read(data, "code"));
  Anim::ClosePanelWithAnim(BG(joinScreen));
  Show(joinScreen, false);
  Show(waitPlayerScreen, true);
  Anim::OpenPanelWithAnim(BG(waitPlayerScreen));
  SetText(notifyOppnentText, "Waiting for accepting request by admin");
  Show(NotificatioPopUpOpponent, true);
}

void TambolaCreateJoinController::onReceive_DJB_Event() {
  SetText(notifyOppnentText, "Admin accept your request");
  EnableJoinBtn();
  Invoke("HideStatus", kAnswerShown, [this] { Show(NotificatioPopUpOpponent, false); });
}

void TambolaCreateJoinController::onReceive_RFPT_Event() {
  SetText(notifyOppnentText, "Admin denied your request");
  Invoke("HideStatus", kAnswerShown, [this] { Show(NotificatioPopUpOpponent, false); });
  StartCoroutine(CloseRoomLater());
}

eng::Routine TambolaCreateJoinController::CloseRoomLater() {
  // The refusal stays readable for 2 seconds, then the close animation gets 0.1 second before the
  // popup and the whole panel are scaled to zero. Cutting the second wait would hide the popup
  // before the animation could be seen.
  co_await eng::WaitForSeconds(kAnswerShown);
  Anim::ClosePanelWithAnim(BG(waitPlayerScreen));
  co_await eng::WaitForSeconds(kCloseStep);
  Show(waitPlayerScreen, false);
  gameObject().rect().SetScale(0);
}

void TambolaCreateJoinController::openAlertPopup(const std::string& msg) {
  Anim::OpenPanelWithAnim(alertPopUp.get());
  SetText(alertText, msg);
}

void TambolaCreateJoinController::GeneratePlayer(int si, const std::string& name, const std::string& picURL,
                                                 const std::string&) {
  auto* parent = playerParent.get();
  auto* rowTemplate = playerTemplate.get();
  if (!parent || !rowTemplate) return;
  // Seats run from 0 to 3; any other number is logged and gets no row.
  if (si < 0 || si >= kRoomSeats) {
    eng::LogWarning("TambolaCreateJoinController: seat " + std::to_string(si) + " is not a seat of a room");
    return;
  }
  // Player_Seat must be set before rows are made, or the player's own row would carry the account
  // name instead of You.
  const bool own = GS::Inst && si == GS::Inst->userinfo.Player_Seat;
  waitPlayerList.emplace_back(TambolaLook::AddPlayerRow(*rowTemplate, *parent, own ? "You" : name, picURL));
}

void TambolaCreateJoinController::setRoomIdForJoinPlayers(const std::string& code) { SetText(waitRoomId, kCodePrefix + code); }

void TambolaCreateJoinController::OpenWaitforPlayerPopup() {
  Overlay(false);
  auto& leaving = GetCreateJoin == createJoin::Join ? joinScreen : createScreen;
  Anim::ClosePanelWithAnim(BG(leaving));
  Show(leaving, false);
  Show(waitPlayerScreen, true);
  Anim::OpenPanelWithAnim(BG(waitPlayerScreen));
}

void TambolaCreateJoinController::EnablePlayBtn() { ShowButton(playBtn, true); }

void TambolaCreateJoinController::EnableJoinBtn() { ShowButton(joinBtn, true); }
