#pragma once
#include <optional>

#include "core/HandlerSlots.h"

// The steps of the pause handling (PauseHandler) that game screens carry out: the Ludo
// lobby's room countdown and the Tambola table's ball timer. The game that owns each screen
// binds them at install; each gives false (or nothing) while its screen is not loaded.
struct PauseSteps : HandlerSlots {
  static PauseSteps screens;

  static SlotTable& Table() {
    static SlotTable table("pause");
    return table;
  }

  struct {
    // Seconds left on the private room's start countdown.
    ScreenSlot<std::optional<int>()> Startsec{Table(), "CreateSearchingPlayer::Startsec"};
    FlagSlot stopTimer{Table(), "CreateSearchingPlayer::stopTimer"};
    // Closes the loading overlay and restarts the countdown from "startSec" and "Timer".
    FlagSlot DisplayCurrentSec{Table(), "CreateSearchingPlayer::DisplayCurrentSec"};
  } CreateSearchingPlayer;
  struct {
    FlagSlot stopTimer{Table(), "TambolaMatchController::stopTimer"};
  } TambolaMatchController;
};
