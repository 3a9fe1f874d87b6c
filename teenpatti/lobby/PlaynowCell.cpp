/*
 * Sends the join request for a row and opens the loading overlay only if SendPlay reports success.
 */
#include "teenpatti/lobby/PlaynowCell.h"

#include "shell/kit/LobbyServices.h"
#include "shell/loading/LoadingOverlay.h"

void PlaynowCell::OnClickPlayNowBtn() {
  LobbyServices::ClickAlways();
  if (!SendPlay("tnormal")) return;
  if (auto* overlay = LoadingOverlay::Inst) overlay->OpenLoadingScreen(kPleaseWait);
}
