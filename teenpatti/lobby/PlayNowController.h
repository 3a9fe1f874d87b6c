#pragma once
#include "teenpatti/lobby/TableListPanel.h"

// The play-now list of plain tables ("BVL").
class PlayNowController : public TableListPanel {
 public:
  static inline PlayNowController* Inst = nullptr;

  void Start() override;
  void OnDestroy() override;
  void OnReceive_BVL_Event(const EventEnvelope& data) { Fill(data); }
  // Closing this list plays the click.
  void onCloseLosdBtn();
};
