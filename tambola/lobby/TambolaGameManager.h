#pragma once
#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "shell/kit/PopupKit.h"

namespace eng {
class GameObject;
class InputField;
class Text;
}  // namespace eng

class IMGLoader;
class TicketManager;

// The Tambola lobby ("TambolaDashBoard"): the player's name, picture, chips and winnings; a
// normal game, a blitz game or a private room; the ticket offers of the server ("GAT") and
// their purchase ("FTAJT"); the alert and not-enough-chips popups; settings, statistics, exit.
class TambolaGameManager : public eng::Component {
 public:
  static constexpr double kSceneDelay = 0.3;

  static inline TambolaGameManager* Inst = nullptr;

  eng::Ref<eng::GameObject> TicketScreen;
  std::vector<eng::Ref<TicketManager>> ticketManagers;
  eng::Ref<eng::Text> mainCoinsText, ticketCoinText, creatjoinCoinText;
  eng::Ref<eng::Text> userName;
  std::vector<eng::Ref<eng::Text>> ticketsCoins, createTicketsCoins, joinTicketsCoins;
  eng::Ref<eng::GameObject> exitPopUp, partyScreen, settingScreen, stasticsScreen, staticticBG;
  eng::Ref<eng::GameObject> chipsOver;
  eng::Ref<eng::GameObject> AlertPopup;
  eng::Ref<eng::Text> alertText;
  eng::Ref<IMGLoader> Icon;
  eng::Ref<eng::Text> winAMount;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void onSelectGameButtons(const std::string& btnName);
  void onClickOkayALert();
  void onClickOkChipsButton();
  // Puts the typing focus on the field, so the device keyboard opens.
  void openKeyBoard(eng::InputField* inputField);

  void OnReceiveGAT(const EventEnvelope& data);
  void OnReceiveFTAJ(const EventEnvelope& data);
  void OnReceiveIC_CHIPS();

  void OpenPanelWithAnim(eng::GameObject* Panel);
  void ClosePanelWithAnim(eng::GameObject* Panel);
  void OpenButtonsWithAnim(eng::GameObject* Btn);
  void CloseButtonsWithAnim(eng::GameObject* Btn);

 private:
  void AskForOffers(const char* modename);

  PopupKit popups_{*this, exitPopUp, kSceneDelay};
};
