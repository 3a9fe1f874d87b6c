#pragma once
#include <string>

#include "engine/scene/Component.h"

// The chooser of the variation: Joker, Revolving or Muflis asks the server for that list ("GV").
class SelectVariationsController : public eng::Component {
 public:
  static inline SelectVariationsController* Inst = nullptr;

  void Awake() override { Inst = this; }
  void OnDestroy() override {
    if (Inst == this) Inst = nullptr;
  }
  void onClickButtons(const std::string& btnName);
  void onCloseBtn();
};
