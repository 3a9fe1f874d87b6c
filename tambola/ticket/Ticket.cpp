/*
 * Handles the number cells of a ticket: a tap flips the mark, keeps the owning slot's list of
 * selected cells in step and sends the number with its new state. Awake finds the overlay and the
 * text among the cell's children, and the other methods work through those two handles, skipping
 * what is absent. setSelectedButtons reaches the marked state by a direct path that skips the
 * animation.
 */
#include "tambola/ticket/Ticket.h"

#include "core/BasicStuff.h"
#include "core/SocketEventManager.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/kit/SendRequest.h"
#include "shell/sound/SoundManager.h"
#include "tambola/protocol/TambolaRequests.h"
#include "tambola/ticket/TicketController.h"

void Ticket::Awake() {
  selected = gameObject().Find("selected");
  auto* text = gameObject().Find("text");
  number = text ? text->GetComponent<eng::Text>() : nullptr;
  if (auto* t = number.get()) t->text.clear();
}

// Climbs from cell to row to card and looks the slot up by the card's name: cell "C1" in row "Top"
// of "Ticket2Object" gives slot 2. Another nesting depth would give nullptr, which the callers
// test for.
TicketController* Ticket::slot() const {
  auto* row = gameObject().parent();
  auto* slotObject = row ? row->parent() : nullptr;
  return slotObject ? TicketController::OfObject(slotObject->name()) : nullptr;
}

bool Ticket::marked() const {
  auto* overlay = selected.get();
  return overlay && !overlay->rect().hidden();
}

void Ticket::Fill(const std::string& text) {
  if (auto* t = number.get()) t->text = text;
  if (auto* button = gameObject().GetComponent<eng::Button>()) button->interactable = !text.empty();
}

void Ticket::OnTicketButtonClick() {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->ButtonClick);
  auto* text = number.get();
  auto* overlay = selected.get();
  if (!text || text->text.empty() || !overlay) return;
  int value = 0;
  try {
    // The shown text is converted back to a number for the request; if that throws, the mark, the
    // list and the server stay as they were.
    value = BasicStuff::ToInt(EventEnvelope(text->text));
  } catch (const std::exception&) {
    eng::LogWarning("Ticket: cell shows no number: " + text->text);
    return;
  }
  // The new scale tween replaces one still running, so a quick second tap ends unmarked.
  auto& tweens = eng::Engine::Get().tweens();
  const bool mark = !marked();
  TicketController* owner = slot();
  if (mark) {
    tweens.Scale(overlay, 1, kMarkDuration).delay(kTapDelay).ease(eng::Ease::EaseOutBounce);
    ticketState = TicketState::Selected;
    if (owner) owner->addInSelectedNumberList(this);
  } else {
    tweens.Scale(overlay, 0, kUnmarkDuration).delay(kTapDelay).ease(eng::Ease::EaseInBounce);
    ticketState = TicketState::None;
    if (owner) owner->RemoveUnselectedList(this);
  }
  SendRequest("Ticket", TambolaRequests::SEND_UCN_DATA(value, mark));
}

void Ticket::setSelectedButtons(const std::string& n) {
  auto* text = number.get();
  auto* overlay = selected.get();
  if (!text || text->text.empty() || text->text != n || !overlay) return;
  ticketState = TicketState::Selected;
  // A tween still running would go on changing the scale set on the next line, so it is cancelled
  // first.
  eng::Engine::Get().tweens().Cancel(overlay);
  overlay->rect().SetScale(1);
  if (auto* owner = slot()) owner->addInSelectedNumberList(this);
}
