#pragma once
#include <string>

#include "ludo/table/LudoReferee.h"
#include "ludo/table/LudoTableContext.h"
#include "ludo/table/TableEventReader.h"

// The referee of a server table: the server decides every turn, dice value, move and capture and
// tells the table through its events, which LudoTableEvents reads, checks and hands on here;
// the user's rolls and moves go to the server as requests.
class OnlineReferee : public LudoReferee {
 public:
  TableRef table;

  OnlineReferee* server() override { return this; }

  // "TAD": why the table takes no set-up now (the own seat unknown, a match already set up), or
  // ""; and the set-up, which seats the players. A rejoin snapshot sets up the same way.
  std::string SetupRefused() const;
  void SetTAD(const TableEventReader::Setup& setup);
  // "UTS" while the own seat is not known: the snapshot is asked for, unless a rejoin is pending.
  void AskForSnapshot();
  void SetUTS(const TableEventReader::Turn& turn);
  void SetRC(const TableEventReader::Roll& roll);
  void MUK(const TableEventReader::Move& move);
  void KUK(const TableEventReader::Capture& capture);
  // "TUT" and "LT".
  void TUT();
  void LT(int seat);

  // "RC": the server answers with the roll.
  void RequestRoll(int seat) override;
  // "MUK", with "kill" when the move captures; the server's "MUK" moves the token.
  void Move(LudoPlayer& token, bool kill) override;
  // The user moves for a partner who left.
  bool UserMovesFor(int seat) const override;
};
