#pragma once
#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class Ball;
class NumberController;
class TambolaPlayers;

// The Tambola table ("TambolaPlay"): the board of the game's numbers, the strip of the last
// called numbers as balls with a draining ring, the player list, the ticket containers, the
// header totals, the result screens, the exit popup and the sound switch. The server runs the
// game; this screen shows what it says.
class TambolaMatchController : public eng::Component {
 public:
  static constexpr int kMaxBalls = 4;
  static constexpr float kBallX = -95;
  static constexpr double kRingSeconds = 10;
  static constexpr double kSceneDelay = 0.3;
  static constexpr int kNormalNumbers = 90;
  static constexpr int kBlitzNumbers = 50;

  static inline TambolaMatchController* Inst = nullptr;

  std::vector<eng::Ref<TambolaPlayers>> player_list;
  eng::Ref<eng::GameObject> Ball1, Ball2, Ball3, Ball4;
  eng::Ref<eng::GameObject> ballParent;
  eng::Ref<eng::GameObject> numberTemplate;
  eng::Ref<eng::GameObject> numberParent;
  eng::Ref<eng::Image> userProfile, numberGenerate, backBtn;
  eng::Ref<eng::GameObject> profileScreen, numberScreen;
  std::vector<eng::Ref<NumberController>> allNumbers;
  eng::Ref<eng::GameObject> Ticket1, Ticket2, Ticket3;
  eng::Ref<eng::Text> ticketText, claimText;
  eng::Ref<eng::GameObject> exitPopUp;
  eng::Ref<eng::Text> winChips, winClaim;
  eng::Ref<eng::GameObject> WinnerScreen, LoseScreen;
  std::vector<eng::Ref<NumberController>> dealingNumers;
  eng::Ref<eng::Text> playerSHow;
  bool isWinner = false;
  eng::Ref<eng::GameObject> playerTemplate;
  eng::Ref<eng::GameObject> playerParent;
  eng::Ref<eng::Image> sound;
  int Count = 0;
  eng::Ref<eng::GameObject> generateObject;
  std::vector<eng::Ref<Ball>> balls;
  eng::RoutineId cancleTimer = 0;
  // Seated players of the last match data: the header's player count.
  int seatedPlayers = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Server events.
  void OnReceiveCN(const EventEnvelope& data);
  void OnReceiveCLAIM(const EventEnvelope& data);
  void OnReceiveWINT(const EventEnvelope& data);
  void OnReceiveLTT(const EventEnvelope& data);
  void OnReceiveDeleteTicket(const EventEnvelope& data);

  // Called by the table snapshots.
  void GeneratePlayer(int si, const std::string& name, const std::string& picURL, const std::string& Ult = "");
  void setTicketValue();
  void OpenTicketsObject();
  void addDealingNumbers(int number);
  // The numbers of a called list ("open_seq", "check_no") a board can hold: 1 to 90, each once,
  // in list order; the rest is left out with one log line. An entry that is no whole number
  // ends the reading (BadValue).
  static std::vector<int> CalledNumbers(const EventEnvelope& list, const std::string& event);
  void EnableRingForNumber(const std::string& name);
  void setSelectedNumber();
  void setBAlls(const EventEnvelope& data);

  // The pause handling: the newest ball's ring stops where it is; false when none was running.
  bool stopTimer();

  void OnClickButtons(const std::string& btnName);

  TambolaPlayers* GetPlayerSetIndex(int id) const;
  void DestroyPlayer();
  void setValueNumber(const std::string& no);
  eng::Routine ActiveTimer(eng::Ref<eng::Image> timerFill);
  eng::Routine LoadScene(std::string sceneName);
  eng::Routine closeexitPopUP();

  // The ball design for the next number (advances Count).
  eng::GameObject* NextBallDesign();
  void SetClaimsLeft(const std::string& totalc);
  // The board of a game of `mode` ("normal" and "private" 90 cells, "blitz" 50, else none).
  void BuildBoardFor(const std::string& mode);

 private:
  void BuildBoard(int cells);
  eng::GameObject* AddBall(eng::GameObject* design, const std::string& number);
  void MoveOlderBalls();
  void SetTab(eng::Ref<eng::Image>& tab, const std::string& picture, bool buttonOn);
  std::vector<int> OwnedSlots() const;
};
