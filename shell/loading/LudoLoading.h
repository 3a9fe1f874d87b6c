#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// The app's one loading overlay: a full-screen cover that takes every tap, with a spinner (the
// overlay's first child) and a message line (its second child). Hidden at scale 0, shown at
// scale 1. App-wide; any screen opens and closes it, the dispatcher through its slots.
class LudoLoading : public eng::Component {
 public:
  static constexpr float kSpinStep = 5;  // degrees clockwise per frame
  static constexpr char kPleaseWait[] = "Please wait..";

  static inline LudoLoading* Inst = nullptr;

  eng::Ref<eng::Image> LoaderImage;
  // Opens the overlay on the next frame; cleared whenever the link opens.
  bool OpenScreenFromDashboard = false;
  eng::Ref<eng::Text> text;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Sets the message; shows the overlay only if it is hidden (scale exactly 0).
  void OpenLoadingScreen(const std::string& str);
  void CloseLoadingScreen();
  bool showing() const;

 private:
  eng::Event<>::Id openedSub_ = 0;
};
