#pragma once
#include "teenpatti/lobby/TableListPanel.h"

// The list of tables of the chosen variation ("GV").
class VariationController : public TableListPanel {
 public:
  static inline VariationController* Inst = nullptr;

  void Start() override;
  void OnDestroy() override;
  void OnReceive_GV_Event(const EventEnvelope& data) { Fill(data); }
  // Closing this list is silent.
  void onCloseLosdBtn() { Close(); }
};
