#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "ludo/table/LudoTypes.h"
#include "ludo/table/LudoTableContext.h"
#include "ludo/table/MatchDetail.h"
#include "ludo/table/TableEventReader.h"

class GameManager;
class LudoBoardController;
class LudoGS;
class LudoHomeController;
class LudoReferee;
class LudoPlayer;
class Players;

// The turn on the match screen: step, dice value, movable tokens, the automatic pick, captures,
// the turn timer ring, resets, a player leaving and the restore from a rejoin snapshot. Talks to
// squares and tokens through its static events, and to the rest of the table through its context.
class LudoMatchController : public eng::Component {
 public:
  static constexpr double kWatchdogSeconds = 2;

  static inline LudoMatchController* Inst = nullptr;
  static inline eng::Event<const std::string&, LudoPlayer*> Add_Player;
  static inline eng::Event<LudoPlayer*> Remove_Player;
  static inline eng::Event<const std::string&> SetHightLight;
  static inline eng::Event<bool> SetPlayerRing;
  static inline eng::Event<> SetPlayerSize;
  static inline eng::Event<> stopAllCroutine;
  static void OnAdd_Player(const std::string& nm, LudoPlayer* p) { Add_Player.Raise(nm, p); }
  static void OnRemove_Player(LudoPlayer* p) { Remove_Player.Raise(p); }
  static void OnSetPlayerSize() { SetPlayerSize.Raise(); }
  static void OnSetPlayerRing(bool val) { SetPlayerRing.Raise(val); }
  static void OnSetHighLight(const std::string& str) { SetHightLight.Raise(str); }
  static void OnStopAllCroutine() { stopAllCroutine.Raise(); }

  TableRef table;
  eng::Ref<LudoBoardController> bc;
  MatchDetail match_detail;
  MovementProperty movement_property = MovementProperty::Simple;
  std::vector<int> killplayerid;
  std::vector<int> killtokenindex;
  bool AutoTurn = false;
  bool IsTokenKilled = false;
  GamePlay gamePlaystep = GamePlay::None;
  bool KillingToken = false;
  int ActivePlayer = 0;
  int dicenumber = 0;
  int LastDiceNumber = 0;
  float timerstart = 0;
  eng::RoutineId cancelTimer = 0;

  void Awake() override;
  void OnDestroy() override;

  // A turn that starts: whose, and what the user sees of it.
  struct TurnStart {
    // The user rolls this turn's dice; how the seat is shown.
    struct Cue {
      bool arrow = true;
      bool glow = false;
      bool sound = true;
      bool vibrate = false;
    };
    int seat = 0;
    // A server's turn: its ring runs from this many seconds on and the dice may roll by itself.
    // A turn on this device has neither.
    std::optional<float> timerFrom;
    // Given back after a return: the panel's glow swells once.
    bool restored = false;
    std::optional<Cue> userRolls;
  };

  void SETUP_Player();
  // Every turn start, the server's, a restored one's and the local referee's: the turn reset,
  // every seated panel's dice, ring, glow and arrow stopped, then the seat's dice armed.
  void StartTurn(const TurnStart& turn);
  void PlayerTurnStart(int T_ID);
  void WhenTimerStarted(float sec, int si);
  void RESET_turn();
  void Receive_tstResetTurn();
  void ActivePlayerMovement();
  LudoHomeController* GetActivePlayer();
  LudoHomeController* GetActivePlayerOnTeamUpOffline();
  void DecidePlayerMovemnt(LudoHomeController* player);
  int ReturnPossiblePlayer(LudoHomeController* p) const;
  bool checkPlayerMovementNotHome(int val, LudoHomeController* p) const;
  int GetMovementIndex(LudoHomeController* p) const;
  void REceiveMovePlayer(int ap, int tn, const nlohmann::ordered_json& data = {});
  void SetkillLogic();
  // Schedules MoveEventNotReceive kWatchdogSeconds on; "MUK" and the turn reset cancel it. It
  // does nothing when it runs: an unanswered move waits for the server's next event ("TUT"
  // ends an expired turn). Nothing recovers.
  void StartMoveInvoke();
  void stopMoveEvent();
  void MoveEventNotReceive() {}
  void RemovePlayerWhenDisconnect(int rp);
  LudoHomeController* ReceivePASSPlayer(const std::string& tc) const;
  LudoPlayer* ReceivePASSHomePlayer(LudoHomeController* ap, int pn) const;
  bool checkPlayerInListOrNot(const std::vector<TableEventReader::Player>& players, int player) const;
  void SetBoardDataWhenTimeStart(const std::vector<TableEventReader::Player>& players, int player);

  // "RJT_GTI": rebuilds the running match from the server's snapshot.
  eng::Routine RJT_GTI_SET(EventEnvelope data);
  // Destroys every token and forgets every list that held them (yards, squares, kill lists,
  // seated players), so a second snapshot leaves nothing dangling or doubled.
  void ClearTokens();
  // Takes the own colour from the snapshot's players and turns the board to it when it differs.
  void TurnBoardToOwnColour(const EventEnvelope& pi, int own);

  // The yards of the board in seat order (empty while the board has none).
  std::vector<LudoHomeController*> yards() const;
  // The end step of the rules in force: 57 classic, 24 adventure.
  static int EndStep();

 private:
  Players* Panel(int seat) const;
  GameManager* screen() const;
  LudoGS* looks() const;
  LudoReferee* referee() const;
  // The yard of the panel's colour; every other yard's tokens may not move.
  LudoHomeController* ActiveYardOnly(Players* panel);
  eng::Routine TimerRoutine(eng::Ref<Players> panel, float sec);
  void ResetYards();
  // The snapshot read whole, or nothing once it has been dealt with: a decided game asks for its
  // result, a bad snapshot is logged; either way the overlay closes.
  static std::optional<TableEventReader::Snapshot> ReadRejoin(const EventEnvelope& data);
  // The snapshot's steps before and after its frame's wait.
  void BeginRejoin(const TableEventReader::Snapshot& s);
  void FinishRejoin(const TableEventReader::Snapshot& s);
};
