#pragma once
#include <string>

#include "engine/scene/Component.h"

// Readies the client for the app going to the background and restores it on return: records
// the pause in the settings ("APP_PAUSE"), closes the link at an online table so that the
// client comes back through reconnection and sign-in, saves the Ludo lobby's room countdown,
// stops the Tambola ball timer, and covers the screen with the loading overlay on return.
// The steps that belong to game screens are slots those games bind (PauseSteps); one whose screen is not loaded skips the rest of that notification.
// App-wide; keeps no state of its own between notifications.
class PauseHandler : public eng::Component {
 public:
  static inline PauseHandler* Inst = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  static void GoingToBackground(const std::string& scene);
  static void ComingBack(const std::string& scene);
  static void CloseLink();
  static void SaveRoomCountdown();
  static void RestoreRoomCountdown();
};
