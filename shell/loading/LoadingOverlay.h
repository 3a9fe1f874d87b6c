#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// The app's one loading overlay: a full-screen cover that takes every tap, with a spinner (the
// overlay's first child) and a message line (its second child). Hidden at scale 0, shown at
// scale 1. App-wide; any screen opens and closes it, the dispatcher through its slots.
class LoadingOverlay : public eng::Component {
 public:
  static constexpr float kSpinStep = 5;  // degrees clockwise per frame
  static constexpr char kPleaseWait[] = "Please wait..";
  static constexpr char kNoAnswer[] = "The server is not answering. Please try again.";
  // How long the no-answer message stays before the overlay closes, in seconds.
  static constexpr double kNoAnswerShown = 1.5;
  // Seconds the overlay waits, in real time, before it gives up on what it was opened for:
  // no wait may lock the player out.
  static inline double answerTimeout = 20;

  static inline LoadingOverlay* Inst = nullptr;

  eng::Ref<eng::Image> LoaderImage;
  // Opens the overlay on the next frame; cleared whenever the link opens.
  bool OpenScreenFromDashboard = false;
  eng::Ref<eng::Text> text;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Sets the message; shows the overlay only if it is hidden (scale exactly 0). Each open
  // starts the answer time-out again; when it runs out the overlay shows kNoAnswer and closes.
  void OpenLoadingScreen(const std::string& str);
  // The same, but when the time-out runs out the overlay closes at once and `onNoAnswer` runs
  // (the caller says what went wrong on its own screen).
  void OpenLoadingScreen(const std::string& str, std::function<void()> onNoAnswer);
  void CloseLoadingScreen();
  bool showing() const;

 private:
  eng::Routine WaitForAnswer(std::function<void()> onNoAnswer);
  void StopWaiting();

  eng::Event<>::Id openedSub_ = 0;
  eng::RoutineId waiting_ = 0;
};
