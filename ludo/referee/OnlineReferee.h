#pragma once
#include "ludo/table/LudoReferee.h"
#include "ludo/table/LudoTableContext.h"

// The referee of a server table: the server decides every turn, dice value, move and capture and
// tells the table through its events (LudoTableEvents); the user's rolls and moves go to it as
// requests.
class OnlineReferee : public LudoReferee {
 public:
  TableRef table;

  bool OnDevice() const override { return false; }
  // "RC": the server answers with the roll.
  void RequestRoll(int seat) override;
  // "MUK", with "kill" when the move captures; the server's "MUK" moves the token.
  void Move(LudoPlayer& token, bool kill) override;
  // The user moves for a partner who left.
  bool UserMovesFor(int seat) const override;
};
