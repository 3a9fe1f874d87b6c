#pragma once
#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "teenpatti/table/TeenPattiAnimationController.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng
class TeenPattiCardController;
class TeenPattiPlayerController;

// The Teen Patti table (scene "TeenPattiPlay"): mirrors the server's hand on the seats, from the
// wait and the countdown through the deal and the turns to the winner, and sends the player's
// actions. The server decides everything; the table shows nothing before its event arrives.
class TeenPattiMatchController : public TeenPattiAnimationController {
 public:
  static inline TeenPattiMatchController* Inst = nullptr;

  // A table seats five: no list of players is read past that.
  static constexpr std::size_t kSeats = 5;

  static constexpr float kBarOpen = 53, kBarClosed = -53;
  static constexpr float kBarTime = 0.2f;
  static constexpr double kSideShowTimeout = 10;
  static constexpr double kAnswerShown = 2;
  static constexpr double kLeaveDelay = 0.4;
  static constexpr char kWaiting[] = "WAITING FOR OTHER PLAYERS TO JOIN";
  static constexpr char kBootCollection[] = "WAITING FOR BOOT COLLECTIONS...";
  static constexpr char kTimerSprite[] = "TeenPatti/timer_border_fill";

  eng::Ref<eng::Text> gameStartText;
  eng::Ref<eng::GameObject> seeButton;
  eng::Ref<eng::GameObject> deal_Card;
  eng::Ref<eng::GameObject> raiseMenu;
  int Player_id = 0;
  int Active_player = 0;
  eng::RoutineId cancelTimer = 0;
  std::vector<eng::Ref<TeenPattiPlayerController>> player_list;
  std::vector<eng::Ref<TeenPattiPlayerController>> activePlayer_list;
  std::vector<eng::Ref<TeenPattiCardController>> seeCard;
  EventEnvelope userProfileDetails = EventEnvelope::object();
  eng::Ref<eng::GameObject> Showbutton, ChaalButton, sideShowButton;
  eng::Ref<eng::Text> chaalValue, centerChipsText;
  eng::Ref<eng::Button> plusButton, minusButton;
  eng::Ref<eng::GameObject> CenterChips;
  eng::Ref<eng::GameObject> exitPopUp, exitPopUpBG;
  int minChaal = 0, maxChaal = 0, plusAmount = 0;
  eng::Ref<eng::GameObject> Chips;
  eng::Ref<eng::GameObject> Name, NameTEXT;
  eng::Ref<eng::GameObject> sideShowPopup, AccDenipopup;
  eng::Ref<eng::GameObject> winReason;
  eng::RoutineId statusAnim = 0;
  bool cardSHOW = false;
  std::string sid1, sid2;
  eng::Ref<eng::GameObject> wildCard, wildCard1, wildCard2;
  eng::Ref<eng::GameObject> variation;
  int Startsec = 0;
  EventEnvelope list = EventEnvelope::array();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Round start and turns.
  void OnReceiveWaitForPlayer();
  void SetGameStartTxt(int sec);
  void SetTime();
  void CloseGameStarttxt();
  eng::Routine onReceiveSCData(EventEnvelope data);
  void SetActivePlayer(int seat) { Active_player = seat; }
  void WhenTimerStarted(int sec, const EventEnvelope& data);
  void OnReceiveChips(const EventEnvelope& data);
  eng::Routine AnimationChips(EventEnvelope data);
  void SetPlayerSeatIndex(int id);
  TeenPattiPlayerController* GetPlayerSetIndex(int id) const;
  TeenPattiPlayerController* GEtIDPassPlayer(const std::string& id) const;
  void getActivePlayers();
  void resetPopup();
  eng::RoutineId ActiveTimer(TeenPattiPlayerController* p, float startsec);
  void stopTimer();
  void ShowRaiseSlider();
  void CloseRaiseSlider();
  void OpenRaiseSlider(eng::Vec2 val);
  void CloseRaiseAmount(eng::Vec2 val);
  void setTurnButtons(const EventEnvelope& data);
  void onClickPlusButton();
  void onClickMinusButton();

  // Player actions and round end.
  void OnClickButtons(const std::string& btnName);
  void onReceiveSee_Cards(const EventEnvelope& data);
  void onReceivePack(const EventEnvelope& data, bool check);
  void OnReceiveShowCards(const EventEnvelope& data);
  void OnReceiveSideSHow(const EventEnvelope& data);
  void closeSideShow();
  void OnReceiveRespondeSideSHow(const EventEnvelope& data);
  void closeSideShowAccDeniPopup();
  void OnReceiveWinner(const EventEnvelope& data);
  eng::Routine HandleWinner(EventEnvelope data);
  void resetPlayerStatus(TeenPattiPlayerController* player);
  eng::Routine LoadScene(std::string sceneName);
  eng::Routine closeexitPopUP();
  void OpenPanelWithAnim(eng::GameObject* Panel);
  void ClosePanelWithAnim(eng::GameObject* Panel);
  void OpenButtonsWithAnim(eng::GameObject* Btn);
  void CloseButtonsWithAnim(eng::GameObject* Btn);

  // Joining and snapshots.
  void ReceiveGTIEvent(const EventEnvelope& data);
  void OnReceiveNU(const EventEnvelope& data);
  void ReceiveRJTT(const EventEnvelope& data);
  void onReceiveWatchPLayerEvent(const EventEnvelope& data);
  void OnReceiveUC(const EventEnvelope& data);
  void OnReceiveRemove_USER(const EventEnvelope& data);

  // The side-show request is waiting for the player's one answer.
  bool sideShowPending() const { return sideShowPending_; }

 protected:
  eng::GameObject* DealDeck() override;
  const std::vector<eng::Ref<TeenPattiPlayerController>>& DealSeats() override;

 private:
  void findTableObjects();
  void slideBar(float y);
  // Sends a bet, a pack or a show; once sent, the raise bar closes and the bet chips show.
  void sendBet(const EventEnvelope& request);
  void answerSideShow(const char* eventName);
  void showSideShowTimeLeft();
  void hideWildCards();
  void showWildCards(const std::string& gameType, const EventEnvelope& joker);
  void showVariation(const std::string& gameType);
  // The first pass of the seating events: the own seat number, then the seats numbered from it.
  void numberSeats(const EventEnvelope& players, bool seatedOnly);
  TeenPattiPlayerController* seatOf(const EventEnvelope& entry) const;
  // The entry's seat filled with its profile and user id; nullptr when no seat has its number.
  TeenPattiPlayerController* sitDown(const EventEnvelope& entry);
  void applyLeftStatus(TeenPattiPlayerController& seat, const EventEnvelope& entry);
  void showBacks(TeenPattiPlayerController& seat, bool seen);
  void showOwnOrBacks(TeenPattiPlayerController& seat, const EventEnvelope& entry);
  void snapshotBets(const EventEnvelope& data);
  void snapshotButtons(const EventEnvelope& data);
  void startSnapshotRing(double timer);
  int turnSeat() const;
  std::string ownId() const;

  bool sideShowPending_ = false;
};
