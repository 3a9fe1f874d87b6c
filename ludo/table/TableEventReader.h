#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/EventEnvelope.h"

class GS;

// The server's Ludo table events read into values and checked whole: every seat, token, dice
// value, step and colour is in range, and every key a reader needs is there. A read that fails
// throws a ReadError naming the fault, before the reader has changed anything.
class TableEventReader {
 public:
  // "GTI": the user seated at a table.
  struct Seating {
    std::string table;
    bool teamUp = false;
    int seat = 0;
    int boot = 0;
    std::string user;
    bool normal = false;
    std::optional<std::string> colour;  // the own entry's, when "pi" has one
  };
  // One seated player of "TAD" and of the snapshot.
  struct Player {
    int seat = 0;
    std::string name;
    std::string picture;
    std::optional<std::string> colour;
    // The snapshot's board: one step per token (-1 off the path), the tokens round a lap, and
    // whether the colour has captured.
    std::optional<std::vector<int>> steps;
    std::vector<int> laps;
    std::optional<bool> killed;
  };
  // "TAD": the match set up.
  struct Setup {
    int players = 0;
    bool teamUp = false;
    int boot = 0;
    std::string table;
    bool normal = false;
    std::vector<Player> seated;  // each seat once, in list order
  };
  // "UTS": a turn starts. The keys read depend on whose turn it is, seen from `own`.
  struct Turn {
    int seat = 0;
    bool thirdSix = false;
    bool partnerLeft = false;  // read on the partner's turn only
    bool ownUser = false;      // another seat's turn that names the user ("uid")
    bool killed = false;
    int dice = 0;
  };
  // "RC": a seat rolled; `active` plays on.
  struct Roll {
    int seat = 0;
    int active = 0;
  };
  // "MUK" and "KUK": a token of a seat, numbered 1 to 4, and the steps of the move.
  struct Move {
    int seat = 0;
    int token = 0;
    int dice = 0;
  };
  struct Capture {
    int seat = 0;
    int token = 0;
  };
  // "RJT_GTI" past its "winner_declare": the running match. The turn's keys are read only when
  // the snapshot seats the user (`seated`); a turn time that cannot be leaves the board to be
  // restored without its turn (`turnRefused` says why).
  struct Snapshot {
    int players = 0;
    bool teamUp = false;
    int seat = 0;
    std::string user;
    int boot = 0;
    Setup setup;
    EventEnvelope pi;  // the list as the table applies it, each seat once
    bool seated = false;
    int active = -1;
    std::optional<int> dice;  // "uldv" when it is a face
    int timer = 0;
    int turnLength = 0;
    bool partnerLeft = false;
    bool autoPlay = false;
    bool rolled = false;
    std::string turnRefused;
  };

  static constexpr int kSeats = 4;

  static Seating ReadSeating(const EventEnvelope& data);
  static Setup ReadSetup(const EventEnvelope& data);
  static Turn ReadTurn(const EventEnvelope& data, const GS& gs);
  static Roll ReadRoll(const EventEnvelope& data);
  static Move ReadMove(const EventEnvelope& data);
  static Capture ReadCapture(const EventEnvelope& data);
  // `endStep` is the last step of the rules in force; `adventure` asks for the lap lists.
  static Snapshot ReadSnapshot(const EventEnvelope& data, int endStep, bool adventure);

  // A seat, 0 to 3 (or -1 where `allowNone`), from `key`.
  static int ReadSeat(const EventEnvelope& data, const char* key, bool allowNone = false);
  // A colour name, one of the four.
  static std::string ReadColour(const EventEnvelope& data, const char* key);
  // A dice value, 1 to 6.
  static int ReadDice(const EventEnvelope& data, const char* key);
};
