/*
 * Keeps Inst pointing at the play-now list from its Start to its OnDestroy.
 */
#include "teenpatti/lobby/PlayNowController.h"

#include "shell/kit/LobbyServices.h"

void PlayNowController::Start() {
  Inst = this;
  TableListPanel::Start();
}

void PlayNowController::OnDestroy() {
  TableListPanel::OnDestroy();
  // Another list may have taken over Inst by now, and its pointer must stay.
  if (Inst == this) Inst = nullptr;
}

void PlayNowController::onCloseLosdBtn() {
  LobbyServices::ClickAlways();
  Close();
}
