#pragma once
#include <optional>
#include <string>

#include "core/ScreenSlot.h"
#include "engine/scene/Component.h"

// Readies the client for the app going to the background and restores it on return: records
// the pause in the settings ("APP_PAUSE"), closes the link at an online table so that the
// client comes back through reconnection and sign-in, saves the Ludo lobby's room countdown,
// stops the Tambola ball timer, and covers the screen with the loading overlay on return.
// App-wide; keeps no state of its own between notifications.
class LudoReconnection : public eng::Component {
 public:
  // The steps that belong to game screens, bound by those screens as they land. Each gives
  // false (or nothing) while its screen is not loaded; the pause step and the rest of that
  // notification are then skipped.
  struct Screens {
    struct {
      // Seconds left on the private room's start countdown.
      ScreenSlot<std::optional<int>()> Startsec{"CreateSearchingPlayer::Startsec"};
      ScreenSlot<bool()> stopTimer{"CreateSearchingPlayer::stopTimer"};
      // Closes the loading overlay and restarts the countdown from "startSec" and "Timer".
      ScreenSlot<bool()> DisplayCurrentSec{"CreateSearchingPlayer::DisplayCurrentSec"};
    } CreateSearchingPlayer;
    struct {
      ScreenSlot<bool()> stopTimer{"TambolaMatchController::stopTimer"};
    } TambolaMatchController;
  };

  static inline LudoReconnection* Inst = nullptr;
  static Screens screens;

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
