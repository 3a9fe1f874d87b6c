#include "ludo/referee/OnlineReferee.h"

#include "core/GS.h"
#include "core/SocketHandler.h"
#include "ludo/protocol/LudoRequests.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayer.h"

namespace {

void Send(const EventEnvelope& request) {
  if (auto* link = SocketHandler::Inst) link->SendData(request);
}

}  // namespace

void OnlineReferee::RequestRoll(int /*seat*/) { Send(LudoRequests::Send_RC()); }

void OnlineReferee::Move(LudoPlayer& token, bool kill) {
  auto* home = token.playerHome.get();
  auto* gm = table ? table->screen() : nullptr;
  auto* mc = table ? table->match() : nullptr;
  if (!home || !gm || !mc) return;
  if (kill)
    Send(LudoRequests::SEND_MUK_WITH_KILL(home->player, token.playerno, kill, gm->KILL_Player_Index,
                                          gm->KILL_Kukari_Index, gm->KillDataAll, mc->dicenumber));
  else
    Send(LudoRequests::SEND_MUK(home->player, token.playerno, false, token.MovementStep, mc->dicenumber));
}

bool OnlineReferee::UserMovesFor(int seat) const {
  return GS::Inst && GS::Inst->Partner_Left && seat == GS::Inst->PartnerIndex();
}
