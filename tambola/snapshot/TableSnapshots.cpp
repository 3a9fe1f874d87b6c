/*
 * Turns the server's table messages into game state, kept ticket rows and calls on the room panel,
 * the match table and the ticket slots. Seating stores the player's seat, ids and tickets, and in
 * a private room fills the waiting list; the match data names the players and sets the game's
 * values. A rejoin does both at once: rows are stored first, the match data is applied, the table
 * opens its tickets, and claims and called numbers are laid over them. State is kept even when the
 * room panel or the table is not loaded, and then nothing is drawn there.
 */
#include "tambola/snapshot/TableSnapshots.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SeatEntries.h"
#include "engine/platform/Log.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/sound/SoundManager.h"
#include "tambola/claims/Prizes.h"
#include "tambola/claims/WinningController.h"
#include "tambola/protocol/TambolaTableState.h"
#include "tambola/room/TambolaCreateJoinController.h"
#include "tambola/snapshot/TicketReconcile.h"
#include "tambola/table/TambolaMatchController.h"
#include "tambola/ticket/TicketController.h"

namespace {

using Json = EventEnvelope;

constexpr char kPrivateMode[] = "PartyBack";

GS& State() {
  if (!GS::Inst) throw ReadError("no game state");
  return *GS::Inst;
}

void SetMusicWish(bool on) {
  if (auto* sounds = SoundManager::Inst) sounds->OnMusic = on;
}

const Json& Players(const Json& data) {
  const Json& pi = BasicStuff::At(data, "pi");
  if (!pi.is_array()) throw BadValue("\"pi\" is no list");
  return pi;
}

// A row as the slot shows it: its first cells only, however long the row sent.
Json Row(const Json& row) {
  if (!row.is_array()) return row;
  const auto cells = std::min<std::size_t>(row.size(), TicketController::kCellsPerRow);
  return Json(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(cells));
}

// Stores a ticket's three rows in the kept rows of slot `n`.
void StoreRows(int n, const Json& ticket) {
  // Rows beyond the third are ignored, but fewer than three throw, so an empty ticket must be
  // filtered out before coming here, as ApplyRejoin does.
  if (!ticket.is_array() || ticket.size() < 3) throw BadValue("ticket " + std::to_string(n) + " has no three rows");
  auto& r = TambolaTableState::Get();
  std::array<Json*, 3> rows = n == 1   ? std::array<Json*, 3>{&r.topLine, &r.middleLine, &r.threeLine}
                              : n == 2 ? std::array<Json*, 3>{&r.topLine1, &r.middleLine1, &r.threeLine1}
                                       : std::array<Json*, 3>{&r.topLine2, &r.middleLine2, &r.threeLine2};
  for (int i = 0; i < 3; ++i) *rows[i] = Row(ticket[i]);
}

// The players a table shows: one entry a seat, no more than its seats.
Json SeatedPlayers(const Json& data, const std::string& event) {
  return SeatEntries::Of(Players(data), TambolaCreateJoinController::kRoomSeats, "si", event);
}

Json NumbersJson(const std::vector<int>& numbers) {
  Json list = Json::array();
  for (int n : numbers) list.push_back(n);
  return list;
}

void ForOwnedSlots(const std::function<void(TicketController&)>& act) {
  const int tickets = State().ticketNumber;
  if (tickets < 1 || tickets > TicketController::kSlots) return;
  for (int n = 1; n <= tickets; ++n)
    if (auto* slot = TicketController::Slot(n)) act(*slot);
}

TambolaCreateJoinController* Room() {
  auto* room = TambolaCreateJoinController::Inst;
  if (!room || room->destroyed()) return nullptr;
  return room;
}

// Whether slot n holds this ticket's rows now, compared as they are stored.
bool Holds(int n, const Json& ticket) {
  if (!ticket.is_array() || ticket.size() < 3) return false;
  // Both sides are compared after trimming: the sent row goes through Row just as StoreRows did,
  // so extra cells in the message do not make an unchanged ticket look new.
  const auto rows = TicketController::RowsOf(n);
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (!rows[i] || *rows[i] != Row(ticket[i])) return false;
  return true;
}

TambolaMatchController* Table() {
  auto* table = TambolaMatchController::Inst;
  if (!table || table->destroyed()) return nullptr;
  return table;
}

}  // namespace

void TableSnapshots::GTIT_Data(const Json& data) {
  auto& gs = State();
  // The seat is stored before the loop because GeneratePlayer compares against it to label the own
  // row, and the loop uses it to find the player's tickets.
  gs.userinfo.Player_Seat = BasicStuff::ReadInt(data, "si");
  gs.userinfo.ID = BasicStuff::Read(data, "uid");
  // A seat at a new table ends any wait for a return snapshot: its numbers must show.
  TambolaTableState::Get().isCN = false;
  const bool privateRoom = gs.modename == kPrivateMode;
  if (!privateRoom) gs.modeValue = BasicStuff::Read(data, "mode");
  SetMusicWish(false);
  gs.table_ID = BasicStuff::Read(data, "_id");
  for (const auto& entry : SeatedPlayers(data, "GTIT")) {
    const int si = BasicStuff::ReadInt(entry, "si");
    if (privateRoom) {
      const std::string name = BasicStuff::Text(BasicStuff::At(entry, {"ui", "un"}));
      const std::string picture = BasicStuff::Text(BasicStuff::At(entry, {"ui", "pp"}));
      if (auto* room = Room()) room->GeneratePlayer(si, name, picture);
    }
    if (si != gs.userinfo.Player_Seat) continue;
    const Json& tickets = BasicStuff::At(entry, "ticketsNo");
    if (!tickets.is_array()) throw BadValue("\"ticketsNo\" is no list");
    // Tickets fill slots in order: a list of two writes slots 1 and 2 and leaves the kept rows of
    // slot 3 as they were.
    if (tickets.size() >= 1) StoreRows(1, tickets[0]);
    if (tickets.size() >= 2) StoreRows(2, tickets[1]);
    if (tickets.size() == 3) StoreRows(3, tickets[2]);
  }
  if (!privateRoom) return;
  gs.modeValue = BasicStuff::Read(data, "gt");
  gs.adminID = BasicStuff::Read(data, "adminID");
  const std::string code = BasicStuff::Read(data, "code");
  auto* room = Room();
  if (!room) {
    eng::LogWarning("GTIT: a private room's seat without the room panel");
    return;
  }
  room->setRoomIdForJoinPlayers(code);
  room->OpenWaitforPlayerPopup();
}

void TableSnapshots::setJTTData(const Json& data) {
  auto& gs = State();
  BasicStuff::Read(data, "_id");
  const int si = BasicStuff::ReadInt(data, "si");
  const int players = BasicStuff::ReadInt(data, "ap");
  // Both numbers are checked before anything is stored. A seat must be 0 to 3, while the count may
  // reach 4, a full room.
  if (si < 0 || si >= TambolaCreateJoinController::kRoomSeats || players < 0 ||
      players > TambolaCreateJoinController::kRoomSeats)
    throw BadValue("JTT: seat " + std::to_string(si) + " or count " + std::to_string(players) + " is not of a room");
  gs.MaxPlayer = players;
  auto* room = Room();
  // Only the player whose ID is the room's adminID gets the play button, and only once two are
  // seated; with ap at 1 nothing changes.
  if (players >= 2 && gs.adminID == gs.userinfo.ID && room) room->EnablePlayBtn();
  if (gs.modename != kPrivateMode || si == gs.userinfo.Player_Seat) return;
  const std::string name = BasicStuff::Read(data, "un");
  const std::string picture = BasicStuff::Read(data, "pp");
  BasicStuff::Read(data, "ult");
  if (room) room->GeneratePlayer(si, name, picture);
}

void TableSnapshots::TADT_DATA_SET(const Json& data) { ApplyMatchData(data, SeatedPlayers(data, "TADT")); }

void TableSnapshots::ApplyMatchData(const Json& data, const Json& players) {
  auto& gs = State();
  SetMusicWish(true);
  auto* table = Table();
  int seated = 0;
  for (const auto& entry : players) {
    ++seated;
    const int si = BasicStuff::ReadInt(entry, "si");
    const std::string name = BasicStuff::Text(BasicStuff::At(entry, {"ui", "un"}));
    const std::string picture = BasicStuff::Text(BasicStuff::At(entry, {"ui", "pp"}));
    if (table) table->GeneratePlayer(si, name, picture);
  }
  gs.allTicketsValue = BasicStuff::ReadInt(data, "tticket");
  gs.ef = BasicStuff::Read(data, "ef");
  gs.tl = BasicStuff::Read(data, "tl");
  gs.bl = BasicStuff::Read(data, "bl");
  gs.ml = BasicStuff::Read(data, "ml");
  gs.fc = BasicStuff::Read(data, "fc");
  gs.fh = BasicStuff::Read(data, "fh");
  const std::string claimsLeft = BasicStuff::Read(data, "totalc");
  // The values above are already in the game state by now, so a table that is not loaded loses
  // only the drawing; the claims left are not kept.
  if (!table) {
    eng::LogWarning("TADT: the table is not loaded; match data kept, nothing shown");
    return;
  }
  table->seatedPlayers = seated;
  table->setTicketValue();
  table->SetClaimsLeft(claimsLeft);
  if (auto* first = TicketController::Slot(1)) first->setWinningChips();
}

void TableSnapshots::set_RJTT_GTI_Data(const Json& data) {
  // Only ReadError and types derived from it end here. Fields written before the failure keep
  // their new values, while the rejoin flags, cleared last in ApplyRejoin, stay as they were.
  try {
    ApplyRejoin(data);
  } catch (const ReadError& e) {
    // The table's exit stays in reach: no wait is left over a snapshot that could not be applied.
    eng::LogWarning(std::string("RJTT not applied: ") + e.what());
    if (auto* overlay = LoadingOverlay::Inst) overlay->CloseLoadingScreen();
  }
}

void TableSnapshots::ApplyRejoin(const Json& data) {
  auto& gs = State();
  auto& receiver = TambolaTableState::Get();
  gs.userinfo.Player_Seat = BasicStuff::ReadInt(data, "si");
  gs.userinfo.ID = BasicStuff::Read(data, "uid");
  SetMusicWish(false);
  gs.table_ID = BasicStuff::Read(data, "_id");
  gs.gameinfo.tabelId = gs.table_ID;

  std::vector<int> kept, blocked;
  const Json players = SeatedPlayers(data, "RJTT");
  for (const auto& entry : players) {
    if (BasicStuff::ReadInt(entry, "si") != gs.userinfo.Player_Seat) continue;
    gs.ticketNumber = BasicStuff::ReadInt(entry, "ticket");
    const Json& tickets = BasicStuff::At(entry, "ticketsNo");
    if (!tickets.is_array()) throw BadValue("\"ticketsNo\" is no list");
    // Each ticket in the message gets a slot number, or 0 when it has none. An empty ticket is a
    // blocked one: its slot is kept with the rows it had. If the slots come back as 1 and 3 and
    // the second ticket is empty, rows are written to slot 1 only, kept holds 1 and 3, blocked
    // holds 3, and with three owned tickets slot 2 is deleted further down.
    const std::vector<int> slots = TicketReconcile::Place(tickets, gs.ticketNumber, Holds);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const int n = slots[i];
      if (n == 0) continue;
      kept.push_back(n);
      if (tickets[i].is_array() && tickets[i].empty())
        blocked.push_back(n);
      else
        StoreRows(n, tickets[i]);
    }
    receiver.User_check = NumbersJson(TambolaMatchController::CalledNumbers(BasicStuff::At(entry, "check_no"), "RJTT check_no"));
  }

  ApplyMatchData(data, players);
  auto* table = Table();
  // Rows, ticket count and match values are all in place before the table opens its tickets.
  // Dimming, claims and deletion follow because they act on slots that must already stand.
  if (table) table->OpenTicketsObject();
  // The match data above found no slots on a table that opened without tickets: write the
  // prize amounts again now that the slots stand.
  if (auto* first = TicketController::Slot(1)) first->setWinningChips();
  // Blocked tickets are dimmed once their slots stand (the containers open just above).
  for (int n : blocked)
    if (auto* slot = TicketController::Slot(n))
      if (auto* panel = slot->winning()) panel->ticketTranparentLayer(n);
  setTicketsClaims(data);
  // The slots of tickets the snapshot no longer lists are gone.
  for (int n = 1; n <= std::min(gs.ticketNumber, TicketController::kSlots); ++n)
    if (std::find(kept.begin(), kept.end(), n) == kept.end())
      if (auto* slot = TicketController::Slot(n)) slot->onReceiveDeleteTicket();
  ForOwnedSlots([](TicketController& slot) { slot.onSetTicketNumber(); });
  const std::string mode = BasicStuff::Read(data, "mode");
  BasicStuff::Read(data, "gt");
  // A client started again holds no mode, and its table opened without a board.
  if (table && gs.modeValue.empty() && table->allNumbers.empty()) {
    // Both tests matter: a client that still knows its mode keeps it, and a board already built is
    // not built a second time.
    gs.modeValue = mode;
    table->BuildBoardFor(mode);
  }

  const Json& openSeq = BasicStuff::At(data, "open_seq");
  if (!openSeq.is_array()) throw BadValue("\"open_seq\" is no list");
  if (table) {
    // The list is rebuilt from the snapshot's sequence, so it is emptied first; without this,
    // numbers already held would be added again.
    table->dealingNumers.clear();
    for (int number : TambolaMatchController::CalledNumbers(openSeq, "RJTT open_seq")) {
      table->addDealingNumbers(number);
      table->EnableRingForNumber(std::to_string(number));
    }
    table->setSelectedNumber();
    table->setBAlls(data);
  }
  // These flags drop only after every step has succeeded, since a throw anywhere above skips these
  // lines.
  gs.isCanRejoin = false;
  receiver.isCN = false;
}

void TableSnapshots::setTicketsClaims(const Json& data) {
  // All flags are read before any panel is covered, so a flag that cannot be read leaves the
  // claims untouched. The array starts without values, which requires Prize::All to include each
  // prize named in kOrder.
  bool taken[Prize::Count];
  for (const auto& prize : Prize::All()) taken[prize.id] = BasicStuff::ToBool(BasicStuff::At(data, prize.claim));
  // The flags are applied in the order the server lists them: early five, top, bottom, middle.
  static constexpr Prize::Id kOrder[] = {Prize::EarlyFive,  Prize::TopLine,     Prize::BottomLine,
                                         Prize::MiddleLine, Prize::FourCorners, Prize::FullHouse};
  for (Prize::Id id : kOrder)
    if (taken[id])
      ForOwnedSlots([id](TicketController& slot) {
        if (auto* panel = slot.winning()) panel->Cover(id);
      });
}
