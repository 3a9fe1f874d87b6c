#include "teenpatti/lobby/PlaynowCell.h"

#include "shell/kit/LobbyServices.h"
#include "shell/loading/LudoLoading.h"

void PlaynowCell::OnClickPlayNowBtn() {
  LobbyServices::ClickAlways();
  if (!SendPlay("tnormal")) return;
  if (auto* overlay = LudoLoading::Inst) overlay->OpenLoadingScreen(kPleaseWait);
}
