/*
 * Joins message and link into a plain-text send intent and opens the chooser from the current
 * activity. Inst is the copy that woke last; a copy being destroyed clears it only if it still
 * points to itself.
 */
#include "shell/share/ShareController.h"

#include "engine/platform/NativeBridge.h"
#include "engine/platform/ShareSheet.h"

std::string ShareController::ShareText(const std::string& msg, const std::string& URL) { return msg + " " + URL; }

void ShareController::Awake() { Inst = this; }

void ShareController::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

void ShareController::Share(const std::string& msg, const std::string& URL, const std::string& header) {
  eng::ShareSheet::Intent intent;
  intent.action = eng::ShareSheet::ACTION_SEND;
  intent.type = "text/plain";
  intent.extraText = ShareText(msg, URL);
  eng::ShareSheet::StartChooser(eng::NativeBridge::currentActivity(), intent, header);
}
