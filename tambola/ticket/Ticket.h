#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class TicketController;

// One number cell of a ticket: its mark overlay "selected" and its number text "text". The
// player marks and unmarks it by tapping; each change goes to the server as "UCN" at once.
// The cell's slot is the one whose object is the cell's grandparent.
class Ticket : public eng::Component {
 public:
  enum class TicketState { None = 0, Selected = 1 };

  static constexpr float kTapDelay = 0.1f;
  static constexpr float kMarkDuration = 0.6f;
  static constexpr float kUnmarkDuration = 0.3f;

  eng::Ref<eng::GameObject> selected;
  eng::Ref<eng::Text> number;
  TicketState ticketState = TicketState::None;

  void Awake() override;

  // The tap of any slot's cell (one slot type stands for the three).
  void OnTicketButtonClick();
  // Marks the cell at once, without sound or request, when it shows `n`.
  void setSelectedButtons(const std::string& n);

  // Shows `text` (a number, or "" for a blank) and lets the cell be tapped only with a number.
  void Fill(const std::string& text);
  bool marked() const;

 private:
  TicketController* slot() const;
};
