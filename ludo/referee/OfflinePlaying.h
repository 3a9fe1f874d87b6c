#pragma once
#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "ludo/table/LudoReferee.h"
#include "ludo/table/LudoTableContext.h"

namespace eng {
class GameObject;
}
class LudoHomeController;

// The referee of a game on one device: seats the players, draws every dice value, passes the
// turns and records the finishing order. The table has it only in a local game.
class OfflinePlaying : public LudoReferee {
 public:
  static constexpr double kPassSeconds = 0.4;
  // A roll that moves nothing (no token can move, a third six) stays in view this much longer,
  // so that the players can read it before the turn passes.
  static constexpr double kUnplayedRollSeconds = 1.0;

  // Uniform integer in [lo, hi]; eng::Random unless a test scripts it.
  using RandomSource = std::function<int(int lo, int hi)>;

  TableRef table;
  bool winnerDeclare = false;
  eng::Ref<eng::GameObject> EMoji;
  RandomSource random;

  void Awake() override;
  void Start() override;

  // The roll shows at once, on the value the turn start drew.
  void RequestRoll(int seat) override;
  void Move(LudoPlayer& token, bool kill) override;
  // The third six in a row.
  bool RollEndsTurn() override;
  // Every seat is played at this device.
  bool UserMovesFor(int /*seat*/) const override { return true; }
  void NoMove() override;
  void MoveEnded(bool destination) override;
  void CaptureReturned() override { StartPassTurn(true, false); }
  void YardFinished(LudoHomeController& yard) override { GetWinnerInLine(&yard); }
  bool TeamPlay() const override;

  void SetTAD();
  void SetUTS(int si);
  int setDiceNumber();
  void SetRC(int si);
  void MUK(int si, int kukari, bool IscanKill);
  // Starts the routine that passes the turn 0.4 s later.
  void StartPassTurn(bool flag, bool destination);
  // Passes the turn after a roll that moves nothing, once it has been read.
  void PassUnplayedRoll();
  eng::Routine PassTurn(bool flag, bool destination, double hold = 0);
  LudoHomeController* GetNextPlayer(int ap) const;
  LudoHomeController* getHOmePlayer(const std::string& colour) const;
  bool getWinnerPLayer(const std::string& colour) const;
  void GetWinnerInLine(LudoHomeController* playerHome);
  void SetWinnerData();

  // The seat to play after `active` among the game's seats, skipping ranked yards; -1 for none.
  int NextSeat(int active) const;
  // The seat's name from the offline record.
  std::string SeatName(int seat) const;

 private:
  int Draw(int lo, int hi);
  // The name of the first seat of the game whose yard has no place yet.
  std::string NameOfUnranked() const;
  // The finishing places on the seat panels once the game is decided.
  void ShowPlaces();
};
