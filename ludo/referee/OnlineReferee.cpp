/*
 * Applies the server's decisions to the table and sends the user's rolls and moves out as
 * requests. A request changes nothing here by itself: the table moves on when the answering event
 * calls SetRC or MUK. A set-up has to come first, because it numbers the panels and fills the
 * player list that later events rely on. The event handlers use the table, screen and match
 * without a null test, so they need a live table.
 */
#include "ludo/referee/OnlineReferee.h"

#include "core/GS.h"
#include "core/SocketEventManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "ludo/protocol/LudoRequests.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoHomeController.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoPlayer.h"
#include "ludo/table/Players.h"
#include "shell/kit/SendRequest.h"
#include "shell/sound/SoundManager.h"

namespace {

void Send(const EventEnvelope& request) { SendRequest("OnlineReferee", request); }

}  // namespace

void OnlineReferee::RequestRoll(int /*seat*/) { Send(LudoRequests::Send_RC()); }

// Sends nothing when the token has no yard or the table is gone. The capture request reports the
// victims that GameManager::CanKill left on the screen object, so that test must have run for this
// same token last; a call for another token overwrites them.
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

// SetUTS refreshes Partner_Left only on a partner's turn, so the last value holds through the
// turns in between.
bool OnlineReferee::UserMovesFor(int seat) const {
  return GS::Inst && GS::Inst->Partner_Left && seat == GS::Inst->PartnerIndex();
}

std::string OnlineReferee::SetupRefused() const {
  // A missing GS counts as seat -1 and is refused too. SetTAD dereferences GS::Inst without a
  // test, so it relies on an empty answer from here.
  const int own = GS::Inst ? GS::Inst->userinfo.Player_Seat : -1;
  if (own < 0 || own > 3) return "the own seat is not known";
  // Applied twice, the players and their tokens would be doubled; a return rebuilds from RJT_GTI.
  if (!table->match()->match_detail.player_info.empty()) return "a match is already set up at this table";
  return "";
}

void OnlineReferee::SetTAD(const TableEventReader::Setup& setup) {
  GS& gs = *GS::Inst;
  if (SoundManager::Inst) SoundManager::Inst->OnMusic = true;
  eng::LogInfo("Player Seat Index " + std::to_string(gs.userinfo.Player_Seat));
  auto& gm = *table->screen();
  auto& mc = *table->match();
  gs.MaxPlayer = setup.players;
  gs.IsTeamUp = setup.teamUp;
  gs.bootData.bootValue = setup.boot;
  gs.userinfo.Current_Table_ID = gs.gameinfo.tabelId = setup.table;
  gm.Player_ID = gs.userinfo.ID;
  gm.ActivePlayerList.clear();
  // Has to run before the loop, which finds each panel by the seat number given here.
  gm.SetPlayerSeatIndex(gs.userinfo.Player_Seat);
  gs.gameTableType = setup.normal ? GS::GameTableType::normal : GS::GameTableType::Private;
  for (const auto& player : setup.seated) {
    auto* panel = gm.GetPlayerSetIndex(player.seat);
    // A seat without a panel is left out of both ActivePlayerList and player_info, so the two
    // lists stay in step.
    if (!panel) continue;
    panel->GeneRatePlayer();
    panel->ShowName(player.name);
    panel->gameObject().rect().SetScale(1);
    if (auto* chat = panel->gameObject().Find("BG/ChatOption")) chat->rect().SetScale(1);
    gm.ActivePlayerList.emplace_back(panel);
    PlayerInfo info;
    info.index = info.id = player.seat;
    info.name = player.name;
    info.profile_pic = player.picture;
    // An entry that names no colour has the one its seat shows on this board.
    info.tokenName = player.colour.value_or(panel->tokenColor);
    // The colour name is what ties a player to a yard later, in LudoBoardController::SetUP_Player.
    // The first entry also makes SetupRefused turn away a second set-up.
    mc.match_detail.player_info.push_back(info);
  }
  mc.SETUP_Player();
  // Seats nobody took show no panel.
  for (auto* y : mc.yards())
    if (y->player < 0) y->DisableplayerProfile();
}

void OnlineReferee::AskForSnapshot() {
  // With a rejoin pending, GameManager::Awake has already asked for the snapshot, so a second
  // request is held back.
  if (GS::Inst && !GS::Inst->isCanRejoin)
    SendRequest("OnlineReferee", [&id = GS::Inst->userinfo.ID](SocketEventManager& m) { return m.SEND_RJT_DATA(id, ""); });
}

void OnlineReferee::SetUTS(const TableEventReader::Turn& turn) {
  GS& gs = *GS::Inst;
  auto& mc = *table->match();
  const int own = gs.userinfo.Player_Seat;
  const int si = turn.seat;
  const bool partner = gs.IsPartnerMatchMaking(si);
  using Start = LudoMatchController::TurnStart;
  // userRolls stays empty when somebody else rolls; the two cases below fill it.
  Start start{si, 0.0f, false, std::nullopt};
  // The user rolls the own dice, and the dice of a partner who left, whose panel shows no arrow.
  if (si == own) start.userRolls = Start::Cue{true, true, true, true};
  else if (partner && turn.partnerLeft) start.userRolls = Start::Cue{false, true, false, false};
  mc.StartTurn(start);
  gs.IsThirdSix = turn.thirdSix;
  const std::string dice = std::to_string(turn.dice);
  if (si == own) {
    gs.UserTurn = true;
    // LastTurn counts the turns in a row that the user plays, own or for a departed partner. Two
    // own turns running add 2; a turn of anyone else puts it back to 0.
    ++gs.LastTurn;
    eng::LogInfo("<color> Dice Value " + dice);
  } else if (partner) {
    // UserTurn stays false even when the user plays for the partner; UserMovesFor is what tells
    // that case.
    gs.UserTurn = false;
    gs.Partner_Left = turn.partnerLeft;
    if (gs.Partner_Left) {
      eng::LogInfo("<color=yellow> Partner's Turn </color> ");
      ++gs.LastTurn;
    } else {
      gs.LastTurn = 0;
    }
  } else {
    gs.UserTurn = false;
    gs.LastTurn = 0;
  }
  eng::LogInfo("Dice Number " + dice);
  mc.IsTokenKilled = turn.killed;
  // Move sends this value with its request, and CanKill adds it to the token's step to find the
  // landing square.
  mc.dicenumber = turn.dice;
}

void OnlineReferee::SetRC(const TableEventReader::Roll& roll) {
  auto& mc = *table->match();
  // The active player and the seat whose dice rolls are separate values in the event, so neither
  // is derived from the other.
  mc.ActivePlayer = roll.active;
  const int own = GS::Inst ? GS::Inst->userinfo.Player_Seat : -1;
  if (roll.seat != own)
    if (auto* p = table->Panel(own)) p->ShowArrow(false);
  auto* panel = table->Panel(roll.seat);
  if (auto* dice = panel ? panel->dice() : nullptr) dice->ReceiveRollDice(false);
}

void OnlineReferee::MUK(const TableEventReader::Move& move) {
  auto& mc = *table->match();
  mc.stopMoveEvent();
  // Timers and dice events stop on every seated panel, not just the mover's, before the move
  // starts.
  for (auto& ref : table->screen()->ActivePlayerList)
    if (auto* p = ref.get())
      if (auto* dice = p->dice()) {
        dice->StopTimer();
        dice->StopDiceEvent();
      }
  eng::LogInfo("RECIEVE MUK AP " + std::to_string(move.seat) + "  tn" + std::to_string(move.token));
  mc.LastDiceNumber = move.dice;
  mc.REceiveMovePlayer(move.seat, move.token);
}

// Replaces the record of an earlier capture instead of adding to it. The two lists are parallel:
// entry i of both describes one token, so token 1 of seat 2 gives killtokenindex {1} and
// killplayerid {2}. Clearing only one of them would pair a token with the wrong seat.
void OnlineReferee::KUK(const TableEventReader::Capture& capture) {
  auto& mc = *table->match();
  mc.killplayerid.clear();
  mc.killtokenindex.clear();
  table->screen()->KillDataAll = nlohmann::ordered_json::array();
  mc.movement_property = MovementProperty::Kill;
  mc.KillingToken = true;
  mc.killtokenindex.push_back(capture.token);
  mc.killplayerid.push_back(capture.seat);
}

void OnlineReferee::TUT() { table->match()->RESET_turn(); }

void OnlineReferee::LT(int seat) { table->match()->RemovePlayerWhenDisconnect(seat); }
