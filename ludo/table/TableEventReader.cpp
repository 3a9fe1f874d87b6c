/*
 * Turns table events into plain structs, throwing on the first value out of range, so a failed
 * read hands the caller nothing. The event readers share the seat, colour and dice checks.
 * ReadSetup and ReadSnapshot both cut the player list to the table's seats first and then go
 * through ReadSetupKeys; only the snapshot asks it for the board. No state is kept between calls.
 * ReadTurn also looks at the game state, because the seat decides which keys it reads.
 */
#include "ludo/table/TableEventReader.h"

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SeatEntries.h"
#include "ludo/table/LudoTypes.h"

namespace {

using B = BasicStuff;

// ReadSeating skips such entries before it asks them for "uid".
bool EmptySeat(const EventEnvelope& e) { return !e.is_object() || e.empty(); }

// Both bounds belong to the range and `what` only words the error: "ap" with 5, where 1 to 4 is
// asked, gives "ap 5 is no player count".
int ReadInRange(const EventEnvelope& data, const char* key, int lo, int hi, const char* what) {
  const int v = B::ReadInt(data, key);
  if (v < lo || v > hi) throw BadValue(std::string(key) + " " + std::to_string(v) + " is no " + what);
  return v;
}

// Takes the list itself, not its parent; `key` is there for the error text. An empty list gives an
// empty vector, not an error.
std::vector<int> ReadInts(const EventEnvelope& list, const char* key) {
  if (!list.is_array()) throw BadValue(std::string(key) + " is no list");
  std::vector<int> out;
  for (const auto& v : list) out.push_back(B::ToInt(v));
  return out;
}

// The players of a list already cut to the table's seats; with `board`, the snapshot's members.
std::vector<TableEventReader::Player> ReadPlayers(const EventEnvelope& pi, bool board, int endStep, bool adventure) {
  std::vector<TableEventReader::Player> out;
  for (const auto& e : pi) {
    TableEventReader::Player p;
    p.seat = TableEventReader::ReadSeat(e, "si");
    const auto& ui = B::At(e, "ui");
    p.name = B::Read(ui, "un");
    p.picture = B::Read(ui, "pp");
    if (B::Has(ui, "token")) p.colour = TableEventReader::ReadColour(ui, "token");
    // Without a "dvp" list `steps` stays unset, which a caller can tell from an empty list. Laps
    // and the capture flag are read inside this branch only, so a player without steps has
    // neither.
    if (board && e.contains("dvp") && e["dvp"].is_array()) {
      p.steps = ReadInts(e["dvp"], "dvp");
      // A yard holds as many tokens as the table has seats, so kSeats serves as the limit for
      // both. A shorter list passes.
      if (p.steps->size() > static_cast<std::size_t>(TableEventReader::kSeats))
        throw BadValue("dvp of seat " + std::to_string(p.seat) + " names more tokens than a yard has");
      // The upper bound is one below `endStep`: with an `endStep` of 10, steps -1 to 9 pass and 10
      // throws.
      for (int s : *p.steps)
        if (s < -1 || s > endStep - 1) throw BadValue("dvp " + std::to_string(s) + " is no step");
      if (adventure && e.contains("dvl") && e["dvl"].is_array()) p.laps = ReadInts(e["dvl"], "dvl");
      if (adventure && e.contains("is_kill")) p.killed = B::ToBool(e["is_kill"]);
    }
    out.push_back(std::move(p));
  }
  return out;
}

// The "TAD" keys around a list already cut to the table's seats.
TableEventReader::Setup ReadSetupKeys(const EventEnvelope& data, const EventEnvelope& pi, bool board, int endStep,
                                      bool adventure) {
  TableEventReader::Setup s;
  s.players = ReadInRange(data, "ap", 1, TableEventReader::kSeats, "player count");
  s.teamUp = B::ReadBool(data, "is_teamup");
  s.boot = B::ReadInt(data, "bv");
  s.table = B::Read(data, "_id");
  s.normal = B::Read(data, "gt") == "normal";
  s.seated = ReadPlayers(pi, board, endStep, adventure);
  return s;
}

}  // namespace

int TableEventReader::ReadSeat(const EventEnvelope& data, const char* key, bool allowNone) {
  const int seat = B::ReadInt(data, key);
  if ((seat >= 0 && seat < kSeats) || (allowNone && seat == -1)) return seat;
  throw BadValue(std::string(key) + " " + std::to_string(seat) + " is no seat");
}

std::string TableEventReader::ReadColour(const EventEnvelope& data, const char* key) {
  std::string colour = B::Read(data, key);
  if (LudoColors::CycleIndex(colour) < 0) throw BadValue(std::string(key) + " \"" + colour + "\" is none of the four colours");
  return colour;
}

int TableEventReader::ReadDice(const EventEnvelope& data, const char* key) {
  const int v = B::ReadInt(data, key);
  if (v < 1 || v > 6) throw BadValue(std::string("dice value ") + std::to_string(v) + " out of range");
  return v;
}

TableEventReader::Seating TableEventReader::ReadSeating(const EventEnvelope& data) {
  Seating s;
  s.table = B::Read(data, "_id");
  s.teamUp = B::ReadBool(data, "is_teamup");
  s.seat = ReadSeat(data, "si");
  s.boot = B::ReadInt(data, "bv");
  s.user = B::Read(data, "uid");
  s.normal = B::Read(data, "gt") == "normal";
  const auto& pi = B::At(data, "pi");
  // A "pi" that is present but no list is accepted; the seating then comes back without a colour.
  if (!pi.is_array()) return s;
  // Only the user's own entry has its colour checked, so a bad colour on another seat does not
  // fail this read. The loop runs on after a match, so the last matching entry decides.
  for (const auto& e : pi)
    if (!EmptySeat(e) && B::Read(e, "uid") == s.user) s.colour = ReadColour(e, "token");
  return s;
}

TableEventReader::Setup TableEventReader::ReadSetup(const EventEnvelope& data) {
  const EventEnvelope pi = SeatEntries::Of(B::At(data, "pi"), kSeats, "si", "TAD");
  // No board is asked for here, so the `endStep` of 0 is never compared with anything.
  return ReadSetupKeys(data, pi, false, 0, false);
}

TableEventReader::Turn TableEventReader::ReadTurn(const EventEnvelope& data, const GS& gs) {
  Turn t;
  t.seat = ReadSeat(data, "si");
  t.thirdSix = B::ReadBool(data, "IsTtsix");
  // On the user's own turn neither extra key is read and both flags stay false. This test comes
  // first, so the partner question is put for other seats only.
  if (t.seat == gs.userinfo.Player_Seat) {
  } else if (gs.IsPartnerMatchMaking(t.seat)) {
    t.partnerLeft = B::ReadBool(data, "partner_left");
  } else {
    t.ownUser = B::Read(data, "uid") == gs.userinfo.ID;
  }
  t.dice = ReadDice(data, "dv");
  t.killed = B::ReadBool(data, "is_kill");
  return t;
}

TableEventReader::Roll TableEventReader::ReadRoll(const EventEnvelope& data) {
  Roll r;
  r.seat = ReadSeat(data, "si");
  r.active = ReadSeat(data, "ak_si");
  return r;
}

TableEventReader::Move TableEventReader::ReadMove(const EventEnvelope& data) {
  Move m;
  m.seat = ReadSeat(data, "si");
  // The event counts tokens from 0 and the struct from 1: "kukari" 0 becomes token 1 and 3 becomes
  // token 4. The range is checked before the shift.
  m.token = ReadInRange(data, "kukari", 0, kSeats - 1, "token") + 1;
  m.dice = ReadDice(data, "dv");
  return m;
}

TableEventReader::Capture TableEventReader::ReadCapture(const EventEnvelope& data) {
  Capture c;
  c.token = ReadInRange(data, "kukari", 0, kSeats - 1, "token") + 1;
  c.seat = ReadSeat(data, "si");
  return c;
}

// Reads in stages, from what the board needs to what the turn needs, and returns early where a
// later stage has no meaning. Fields of a skipped stage keep their defaults, so callers must look
// at `seated`, `turnRefused` and `active` before using the turn's values.
TableEventReader::Snapshot TableEventReader::ReadSnapshot(const EventEnvelope& data, int endStep, bool adventure) {
  Snapshot s;
  s.players = ReadInRange(data, "ap", 1, kSeats, "player count");
  s.teamUp = B::ReadBool(data, "is_teamup");
  s.seat = ReadSeat(data, "si");
  s.user = B::Read(data, "uid");
  s.boot = B::ReadInt(data, "bv");
  s.pi = SeatEntries::Of(B::At(data, "pi"), kSeats, "si", "RJT_GTI");
  s.setup = ReadSetupKeys(data, s.pi, true, endStep, adventure);
  for (const auto& p : s.setup.seated) s.seated = s.seated || p.seat == s.seat;
  if (!s.seated) return s;
  s.active = ReadSeat(data, "tos", true);
  // Unlike ReadDice, a value outside 1 to 6 is no error here: it leaves `dice` empty.
  const int uldv = B::ReadInt(data, "uldv");
  if (uldv >= 1 && uldv <= 6) s.dice = uldv;
  s.timer = B::ReadInt(data, "Timer");
  s.turnLength = B::ReadInt(data, "tt");
  // Both ends count as valid: 0 of 30 and 30 of 30 pass, 31 of 30 is refused.
  if (s.turnLength <= 0 || s.timer < 0 || s.timer > s.turnLength) {
    s.turnRefused = "turn time " + std::to_string(s.timer) + " of " + std::to_string(s.turnLength) + " out of range";
    return s;
  }
  // The value is dropped; the lookup serves only to require the key.
  B::At(data, "leave_players");
  if (s.active == -1) return s;
  // Partners sit two seats apart, wrapping round: for seat 3 the partner is (3 + 2) % 4 = 1. With
  // less than 2 on the timer the key is not read and the flag stays false.
  if (s.timer >= 2 && s.active == (s.seat + 2) % kSeats) s.partnerLeft = B::ReadBool(data, "partner_left");
  s.autoPlay = B::ReadBool(data, "isAuto");
  s.rolled = B::Read(data, "r_status") == "RD";
  return s;
}
