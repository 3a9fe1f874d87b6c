#pragma once
#include <vector>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "shell/list/TimedRows.h"

class CoinStoreCell;

namespace eng {
class GameObject;
class ScrollView;
}  // namespace eng

// The dashboard's coin store: the server's "PD" answer opens it and lists the chip packs it
// offers, one row every 0.02 s. Hidden at scale 0; its child "BG" is the animated box.
//
// One list is built at a time: a new answer or the close button ends a build in progress, and
// every cell is on the cell list from the moment it is made, so neither leaves a cell behind.
// A pack is read whole before its cell is made, so an unreadable pack leaves no empty cell.
class CoinStoreController : public eng::Component {
 public:
  static constexpr double kRowGap = 0.02;
  static constexpr char kBox[] = "BG";

  static inline CoinStoreController* Inst = nullptr;

  eng::Ref<eng::ScrollView> CoinStore_ScrollView;
  EventEnvelope CoinStoreList = EventEnvelope::array();
  // The cells on screen, in the answer's order.
  std::vector<eng::Ref<::CoinStoreCell>> CoinStoreCell;
  eng::Ref<eng::GameObject> ListParentTranscation;
  // An inactive cell in the scene that every cell is copied from.
  eng::Ref<::CoinStoreCell> cellTemplate;

  void Start() override;
  void OnDestroy() override;

  void OnReceive_PD_Event(const EventEnvelope& data);
  void onCloseBtn();
  // Removes the cells, ending a build in progress.
  void DE_cells();

  // Whether a list is still being filled.
  bool building() const { return rows_.running(); }

 private:
  void BuildList(const EventEnvelope& data);
  void AddCell(const EventEnvelope& plan);
  void ShowList();
  eng::GameObject* box() const;

  TimedRows rows_;
};
