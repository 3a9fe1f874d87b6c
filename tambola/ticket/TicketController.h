#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class Ticket;
class WinningController;

// One ticket slot of the table (1, 2 or 3; one type stands for the three): three rows of number
// cells, the six prize labels, the delete button, the claim-panel toggle and the dimming layer
// of a blocked ticket. Each slot registers itself under its number when it wakes; the table,
// the snapshots and the claim panels reach it through Slot(n).
class TicketController : public eng::Component {
 public:
  static constexpr int kSlots = 3;
  static constexpr int kCellsPerRow = 9;

  explicit TicketController(int slotNumber) : slotNumber_(slotNumber) {}

  // The live slot 1..3, or nullptr (not opened, destroyed, or a number outside 1..3).
  static TicketController* Slot(int n);
  // The slot whose object is named `objectName` ("Ticket1Object" .. "Ticket3Object").
  static TicketController* OfObject(const std::string& objectName);
  static std::string ObjectName(int n) { return "Ticket" + std::to_string(n) + "Object"; }

  eng::Ref<eng::GameObject> claimPanel;
  eng::Ref<eng::Image> ticket;
  std::vector<eng::Ref<eng::Text>> Topline, MiddleLine, ThirdLine;
  std::vector<eng::Ref<Ticket>> ticket1TopLine, ticket1MiddleLine, ticket1BottomLine, ticket1FourNumbers,
      ticket1SelectedNumbers;
  eng::Ref<eng::GameObject> TranparentLayer;
  // Set once a rejected claim or a snapshot has blocked this ticket; stays for the scene.
  bool blocked = false;
  eng::Ref<eng::Text> ef, tl, ml, bl, fc, fh;

  int slotNumber() const { return slotNumber_; }
  WinningController* winning() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void onSetTicketNumber();
  void setWinningChips();
  void OnclickDeleteBtn();
  void onReceiveDeleteTicket();
  // The claim-panel button: opens or closes this ticket's claim panel.
  void OnTicketButtonClick();
  void addInSelectedNumberList(Ticket* cell);
  void RemoveUnselectedList(Ticket* cell);

  // This slot's three rows as the receiver keeps them (top, middle, bottom); nullptr without one.
  static std::array<const EventEnvelope*, 3> RowsOf(int n);

 private:
  void writePrizeLabels();
  static void FillRow(const EventEnvelope& row, const std::vector<eng::Ref<eng::Text>>& texts);

  int slotNumber_;
  // Handles, so a slot of a table that has gone reads as absent.
  static inline std::array<eng::Ref<TicketController>, kSlots> slots_{};
};
