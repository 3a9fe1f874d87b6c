/*
 * Runs a ticket slot: fills its cells from the rows in TambolaTableState, writes the prize labels
 * from GS and keeps the lists of its cells. Awake enters the slot in a static table that Slot and
 * OfObject read, and OnDestroy takes it out. Start fills the numbers first and then sorts the
 * numbered cells into rows, corners and selected cells. After that the cells report their own
 * marks through addInSelectedNumberList and RemoveUnselectedList.
 */
#include "tambola/ticket/TicketController.h"

#include <algorithm>

#include "core/GS.h"
#include "core/SocketEventManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/kit/SendRequest.h"
#include "shell/sound/SoundManager.h"
#include "tambola/claims/WinningController.h"
#include "tambola/protocol/TambolaRequests.h"
#include "tambola/protocol/TambolaTableState.h"
#include "tambola/ticket/Ticket.h"

namespace {

void Click() {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->ButtonClick);
}

Ticket* CellOf(const eng::Ref<eng::Text>& text) {
  auto* t = text.get();
  auto* cell = t ? t->gameObject().parent() : nullptr;
  return cell ? cell->GetComponent<Ticket>() : nullptr;
}

// Blanks are skipped and the order of the texts is kept, so the front and back of the result are
// the outermost numbers of the row.
void CollectNumbered(const std::vector<eng::Ref<eng::Text>>& texts, std::vector<eng::Ref<Ticket>>& out) {
  for (auto& text : texts)
    if (auto* t = text.get(); t && !t->text.empty())
      if (auto* cell = CellOf(text)) out.emplace_back(cell);
}

void SetText(const eng::Ref<eng::Text>& label, const std::string& value) {
  if (auto* t = label.get()) t->text = value;
}

}  // namespace

TicketController* TicketController::Slot(int n) {
  if (n < 1 || n > kSlots) return nullptr;
  return slots_[n - 1].get();
}

TicketController* TicketController::OfObject(const std::string& objectName) {
  for (int n = 1; n <= kSlots; ++n)
    if (objectName == ObjectName(n)) return Slot(n);
  return nullptr;
}

WinningController* TicketController::winning() const {
  auto* panel = claimPanel.get();
  return panel ? panel->GetComponent<WinningController>() : nullptr;
}

// The names run one behind the slot number: slot 2 reads topLine1 and slot 3 reads topLine2. The
// pointers lead into the shared table state, not to copies.
std::array<const EventEnvelope*, 3> TicketController::RowsOf(int n) {
  auto* r = &TambolaTableState::Get();
  if (n < 1 || n > kSlots) return {nullptr, nullptr, nullptr};
  if (n == 1) return {&r->topLine, &r->middleLine, &r->threeLine};
  if (n == 2) return {&r->topLine1, &r->middleLine1, &r->threeLine1};
  return {&r->topLine2, &r->middleLine2, &r->threeLine2};
}

void TicketController::Awake() {
  if (slotNumber_ >= 1 && slotNumber_ <= kSlots) slots_[slotNumber_ - 1] = this;
}

void TicketController::OnDestroy() {
  // The entry is cleared only if it is still this object, so another slot registered under the
  // same number stays.
  for (auto& slot : slots_)
    if (slot.get() == this) slot = nullptr;
}

void TicketController::Start() {
  // Marks restored before this point may already have listed their cells as selected. Clearing
  // here and collecting again below keeps them from being listed twice.
  ticket1TopLine.clear();
  ticket1MiddleLine.clear();
  ticket1BottomLine.clear();
  ticket1FourNumbers.clear();
  ticket1SelectedNumbers.clear();
  // Must come before the collecting, which passes over cells whose text is still empty.
  onSetTicketNumber();
  CollectNumbered(Topline, ticket1TopLine);
  CollectNumbered(MiddleLine, ticket1MiddleLine);
  CollectNumbered(ThirdLine, ticket1BottomLine);
  // The corners are the first and last numbers of the top and bottom rows, not the outer cells. A
  // top row of 0, 14, 0, 37, 0, 52, 0, 71, 0 gives 14 and 71; a row with a single number lists
  // that cell twice.
  for (auto* row : {&ticket1TopLine, &ticket1BottomLine})
    if (!row->empty()) {
      ticket1FourNumbers.push_back(row->front());
      ticket1FourNumbers.push_back(row->back());
    }
  // A snapshot may have restored marks before this first frame of the slot.
  for (auto* row : {&ticket1TopLine, &ticket1MiddleLine, &ticket1BottomLine})
    for (auto& cell : *row)
      if (auto* c = cell.get(); c && c->ticketState == Ticket::TicketState::Selected) ticket1SelectedNumbers.push_back(cell);
  // A snapshot may have blocked the ticket before the slot's first frame.
  if (auto* layer = TranparentLayer.get(); layer && !blocked) layer->rect().SetScale(0);
}

void TicketController::FillRow(const EventEnvelope& row, const std::vector<eng::Ref<eng::Text>>& texts) {
  if (!row.is_array()) return;
  // Stops at the shorter of the two, so a row of 7 entries leaves the last 2 of 9 cells untouched.
  const std::size_t n = std::min(row.size(), texts.size());
  for (std::size_t i = 0; i < n; ++i) {
    auto* cell = CellOf(texts[i]);
    const std::string entry = row[i].dump();
    // Every fill writes the whole cell, so a refill over an earlier ticket leaves no stale number.
    const std::string shown = entry == "0" ? "" : entry;
    if (cell)
      cell->Fill(shown);
    else if (auto* t = texts[i].get())
      t->text = shown;
  }
}

void TicketController::onSetTicketNumber() {
  auto rows = RowsOf(slotNumber_);
  const std::vector<eng::Ref<eng::Text>>* texts[] = {&Topline, &MiddleLine, &ThirdLine};
  for (int r = 0; r < 3; ++r)
    if (rows[r]) FillRow(*rows[r], *texts[r]);
}

void TicketController::writePrizeLabels() {
  const GS* gs = GS::Inst;
  if (!gs) return;
  SetText(ef, gs->ef);
  SetText(tl, gs->tl);
  SetText(ml, gs->ml);
  SetText(bl, gs->bl);
  SetText(fc, gs->fc);
  SetText(fh, gs->fh);
}

void TicketController::setWinningChips() {
  writePrizeLabels();
  // Slot 1 also writes the labels of the other slots in play: a ticketNumber of 3 covers slots 2
  // and 3, and a larger one is capped at kSlots. Called on slot 2 or 3, this ends after its own
  // labels.
  if (slotNumber_ != 1 || !GS::Inst) return;
  const int tickets = GS::Inst->ticketNumber;
  for (int n = 2; n <= std::min(tickets, kSlots); ++n)
    if (auto* other = Slot(n)) other->writePrizeLabels();
}

// Only asks the server; the card is hidden in onReceiveDeleteTicket.
void TicketController::OnclickDeleteBtn() {
  Click();
  SendRequest("TicketController", TambolaRequests::SEND_DLT_DATA(slotNumber_));
}

// The slot is deactivated, not destroyed, so this call leaves its entry in slots_.
void TicketController::onReceiveDeleteTicket() {
  if (auto* panel = claimPanel.get()) panel->SetActive(false);
  gameObject().SetActive(false);
}

void TicketController::OnTicketButtonClick() {
  Click();
  if (auto* panel = claimPanel.get()) panel->SetActive(!panel->activeSelf());
}

void TicketController::addInSelectedNumberList(Ticket* cell) {
  if (cell) ticket1SelectedNumbers.emplace_back(cell);
}

void TicketController::RemoveUnselectedList(Ticket* cell) {
  auto& list = ticket1SelectedNumbers;
  auto it = std::find_if(list.begin(), list.end(), [cell](const eng::Ref<Ticket>& r) { return r.get() == cell; });
  if (it != list.end()) list.erase(it);
}
