#pragma once
#include "engine/scene/Component.h"

class LudoHomeController;
class LudoPlayer;
class OnlineReferee;

// Who referees a table, chosen once when the table is built: the rules on this device, or the
// server, whose events drive the table. The table asks it wherever the two differ; what it does
// not override is the server's way: the server decides, the table waits for its events.
class LudoReferee : public eng::Component {
 public:
  // The server's referee, which applies the server's events; none at a game played on this
  // device, where every server event is dropped.
  virtual OnlineReferee* server() { return nullptr; }
  // The user rolls the dice of `seat`.
  virtual void RequestRoll(int seat) = 0;
  // The user moves `token`; `kill` when the capture test found victims (their record is on the
  // match screen).
  virtual void Move(LudoPlayer& token, bool kill) = 0;
  // The roll just shown ends the turn without a move (a third six).
  virtual bool RollEndsTurn() { return false; }
  // After a roll of another seat than the user's own: whether the user moves for it.
  virtual bool UserMovesFor(int /*seat*/) const = 0;
  // No token can move with the roll.
  virtual void NoMove() {}
  // A move ended (`destination`: the token reached its last step), or a captured token is back
  // in its yard.
  virtual void MoveEnded(bool /*destination*/) {}
  virtual void CaptureReturned() {}
  // Every token of `yard` stands on the last step.
  virtual void YardFinished(LudoHomeController& /*yard*/) {}
  // Partners' tokens spare each other, and a finished colour moves its partner's.
  virtual bool TeamPlay() const { return false; }
};
