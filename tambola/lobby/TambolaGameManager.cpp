/*
 * Runs the Tambola lobby: it finds the scene's labels, cards and panels, shows the player's data
 * and turns button names into requests or panel moves. A play button stores the lobby mode in GS
 * and asks for the offers. The answer arrives later in OnReceiveGAT, which fills the ticket cards
 * and, outside room mode, opens the ticket screen. The cards then buy with the mode kept in GS, so
 * it has to be set before either step. Start writes into labels that Awake has found, so Awake
 * must run first.
 */
#include "tambola/lobby/TambolaGameManager.h"

#include <sstream>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SocketEventManager.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/kit/LobbyServices.h"
#include "shell/kit/PopupKit.h"
#include "shell/kit/SendRequest.h"
#include "shell/picture/IMGLoader.h"
#include "tambola/lobby/TambolaLobbyNames.h"
#include "tambola/lobby/TicketManager.h"
#include "tambola/protocol/TambolaRequests.h"
#include "tambola/room/TambolaCreateJoinController.h"

namespace {

eng::GameObject* Scale(const eng::Ref<eng::GameObject>& object, float scale) {
  auto* o = object.get();
  if (o) o->rect().SetScale(scale);
  return o;
}

eng::GameObject* Child(const eng::Ref<eng::GameObject>& object, const char* name) {
  auto* o = object.get();
  return o ? o->Find(name) : nullptr;
}

// A null root gives null, so a lookup can start from a panel that was itself not found.
eng::Text* TextAt(eng::GameObject* root, const char* path) {
  auto* o = root ? root->Find(path) : nullptr;
  return o ? o->GetComponent<eng::Text>() : nullptr;
}

void SetText(const eng::Ref<eng::Text>& label, const std::string& value) {
  if (auto* t = label.get()) t->text = value;
}

// Fixed notation keeps large amounts in plain digits and precision 0 rounds the fraction away:
// 1234567 gives "1234567" where the default notation would give "1e+06", and 1250.75 gives "1251".
std::string Chips(double chips) {
  std::ostringstream out;
  out.precision(0);
  out << std::fixed << chips;
  return out.str();
}

}  // namespace

void TambolaGameManager::Awake() {
  Inst = this;
  eng::Screen::SetOrientation(eng::Orientation::Landscape);
  auto& lobby = gameObject();
  // The popups and panels are searched from the lobby's parent, so those standing beside the lobby
  // object are found too; a lobby without a parent searches itself.
  auto* scene = lobby.parent() ? lobby.parent() : &lobby;
  TicketScreen = lobby.Find(TambolaLobbyNames::kTicketScreen);
  ticketManagers.clear();
  // Cards are kept in child order because OnReceiveGAT gives offer i to card i; a child without a
  // TicketManager takes no place in the list.
  if (auto* all = lobby.Find("SelectTickets/BG/AllTickets"))
    for (int i = 0; i < all->childCount(); ++i)
      if (auto* card = all->GetChild(i)->GetComponent<TicketManager>()) ticketManagers.emplace_back(card);
  mainCoinsText = TextAt(&lobby, "RightInfo/Coins/coinText");
  ticketCoinText = TextAt(TicketScreen.get(), "BG/Coins/coinText");
  userName = TextAt(&lobby, "Profile/UserName");
  exitPopUp = scene->FindDeep(PopupKit::kExitPopup);
  partyScreen = scene->FindDeep(TambolaLobbyNames::kRoomPanel);
  // Needs the partyScreen found just before; without that panel the label stays null and SetText
  // skips it.
  creatjoinCoinText = TextAt(partyScreen.get(), "BG/Coins/coinText");
  settingScreen = scene->FindDeep(PopupKit::kSettingScreen);
  stasticsScreen = scene->FindDeep(PopupKit::kStatisticsScreen);
  staticticBG = PopupKit::Box(stasticsScreen.get());
  popups_.ListenForBackKey();
}

void TambolaGameManager::Start() {
  const GS* gs = GS::Inst;
  // Without a GS the chips read "0", and the name and winnings are set to empty text.
  const std::string chips = Chips(gs ? gs->userinfo.Chips : 0);
  for (auto* label : {&mainCoinsText, &ticketCoinText, &creatjoinCoinText}) SetText(*label, chips);
  SetText(userName, gs ? gs->userinfo.Name : "");
  SetText(winAMount, gs ? gs->winAmount : "");
  if (auto* icon = Icon.get(); icon && gs) icon->LoadIMG(gs->userinfo.PicUrl, false);
  // The table's sign-in return may have left the overlay up on the way back here.
  LobbyServices::CloseOverlay();
}

void TambolaGameManager::OnDestroy() {
  // Cleared only by its owner: if another lobby has already set Inst in its Awake, that one stays
  // reachable.
  if (Inst == this) Inst = nullptr;
}

void TambolaGameManager::AskForOffers(const char* modename) {
  // The mode goes in before the request leaves, since OnReceiveGAT reads it to tell a room from a
  // ticket game.
  if (auto* gs = GS::Inst) gs->modename = modename;
  SendRequest("TambolaGameManager", TambolaRequests::SEND_GAT_DATA());
}

void TambolaGameManager::onSelectGameButtons(const std::string& btnName) {
  LobbyServices::Click();
  // The exit popup's own answers are taken first; a name that matches nothing below does no more
  // than click.
  if (popups_.AnswerExit(btnName)) return;
  if (btnName == TambolaLobbyNames::kPlay) {
    AskForOffers(TambolaLobbyNames::kModeNormal);
  } else if (btnName == TambolaLobbyNames::kPlayBlitz) {
    AskForOffers(TambolaLobbyNames::kModeBlitz);
  } else if (btnName == TambolaLobbyNames::kParty) {
    AskForOffers(TambolaLobbyNames::kModeParty);
    // The room panel is reset before it opens, and it opens at once: in room mode the answer to
    // the offers request opens no screen.
    if (auto* room = TambolaCreateJoinController::Inst) room->OpenFresh();
    OpenPanelWithAnim(partyScreen.get());
  } else if (btnName == TambolaLobbyNames::kPartyBack) {
    ClosePanelWithAnim(partyScreen.get());
  } else if (btnName == TambolaLobbyNames::kTicketBack) {
    ClosePanelWithAnim(TicketScreen.get());
  } else if (btnName == PopupKit::kSetting) {
    PopupKit::ShowWithBackButton(settingScreen.get());
  } else if (btnName == PopupKit::kStatistics) {
    PopupKit::AskStatistics("TambolaGameManager");
    PopupKit::Show(stasticsScreen.get());
  } else if (btnName == TambolaLobbyNames::kBack) {
    popups_.ShowExit();
  }
}

void TambolaGameManager::onClickOkayALert() { PopupKit::Dismiss(AlertPopup.get()); }

void TambolaGameManager::onClickOkChipsButton() {
  // Takes the player back to the bare lobby: the chips popup, the ticket screen, the room panel
  // and four popups inside that panel all go to scale 0. The inner ones have their own scale, so
  // hiding just the panel would leave them open for its next showing.
  Scale(chipsOver, 0);
  if (auto* bg = Child(chipsOver, PopupKit::kBox)) bg->rect().SetScale(0);
  Scale(TicketScreen, 0);
  Scale(partyScreen, 0);
  for (const char* name : {"WaitingFoPlayers", "EndGamePoup", "CreatePopup", "JoinPopup"})
    if (auto* child = Child(partyScreen, name)) child->rect().SetScale(0);
}

void TambolaGameManager::OnReceiveGAT(const EventEnvelope& data) {
  const EventEnvelope& tickets = BasicStuff::At(data, "tickets");
  if (!tickets.is_array()) throw BadValue("\"tickets\" is no list");
  // Decided by the mode at the time the answer arrives, not by anything in the answer.
  const bool party = GS::Inst && GS::Inst->modename == TambolaLobbyNames::kModeParty;
  for (std::size_t i = 0; i < tickets.size(); ++i) {
    const EventEnvelope& offer = tickets[i];
    auto* card = i < ticketManagers.size() ? ticketManagers[i].get() : nullptr;
    auto& labels = party ? createTicketsCoins : ticketsCoins;
    // Room mode needs a label in both the create and the join list, though it writes to neither.
    // With three cards and four offers, offers 1 to 3 are filled in, then i = 3 logs "offer 4" and
    // returns before the ticket screen opens.
    if (!card || i >= labels.size() || (party && i >= joinTicketsCoins.size())) {
      // More offers than the screen has cards: the rest are left out, and the screen stays shut.
      eng::LogWarning("TambolaGameManager: offer " + std::to_string(i + 1) + " has no card on this screen");
      return;
    }
    // The three values are read before the card is touched, so a read that throws leaves this
    // card's old offer whole.
    const std::string id = BasicStuff::Read(offer, "_id");
    const int fee = BasicStuff::ReadInt(offer, "fee");
    const int count = BasicStuff::ReadInt(offer, "ticket");
    card->ticketID = id;
    card->ticketFee = fee;
    card->ticketNumber = count;
    const std::string feeText = BasicStuff::Read(offer, "fee");
    // A room charges its own fees, which its radios show; the offers only fill the cards.
    if (!party) SetText(ticketsCoins[i], feeText);
  }
  if (!party) OpenPanelWithAnim(TicketScreen.get());
}

// Serves two refusals, since the dispatcher's "FTAJT" and "CPTT" rows both lead here.
void TambolaGameManager::OnReceiveFTAJ(const EventEnvelope& data) {
  PopupKit::ShowMessage(AlertPopup.get(), alertText, BasicStuff::Read(data, "msg"));
}

void TambolaGameManager::OnReceiveIC_CHIPS() { PopupKit::Show(chipsOver.get()); }

void TambolaGameManager::openKeyBoard(eng::InputField* inputField) {
  if (!inputField || !eng::Engine::Get().events().Focus(inputField))
    eng::LogWarning("TambolaGameManager: no field to type into");
}

void TambolaGameManager::OpenPanelWithAnim(eng::GameObject* Panel) { PanelAnimations::OpenPanelWithAnim(Panel); }
void TambolaGameManager::ClosePanelWithAnim(eng::GameObject* Panel) { PanelAnimations::ClosePanelWithAnim(Panel); }
void TambolaGameManager::OpenButtonsWithAnim(eng::GameObject* Btn) { PanelAnimations::OpenButtonsWithAnim(Btn); }
void TambolaGameManager::CloseButtonsWithAnim(eng::GameObject* Btn) { PanelAnimations::CloseButtonsWithAnim(Btn); }
