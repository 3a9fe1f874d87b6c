/*
 * Turns the server's seat answer into a filled waiting screen. Checks on the scene, the mode, the
 * own seat and the player list come first, so a rejected answer leaves the screens and GS
 * untouched. After them the seats are filled, the room's mode and creator are stored, and the
 * screen is opened and given its fee.
 */
#include "ludo/lobby/PrivateRoomSeat.h"

#include <string>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "engine/platform/Log.h"
#include "ludo/lobby/CreateSearchingPlayer.h"
#include "ludo/lobby/JoinSearchingPlayer.h"
#include "ludo/lobby/LudoGameManager.h"
#include "ludo/lobby/PlayWithFriendsController.h"

namespace {

using B = BasicStuff;

RoomWaitingScreen* WaitingScreen(const PlayWithFriendsController& friends) {
  if (friends.playerFriendState == PlayWithFriendsController::PlayerFriendState::Join) return JoinSearchingPlayer::Inst;
  return CreateSearchingPlayer::Inst;
}

}  // namespace

void SeatInPrivateRoom(const EventEnvelope& data) {
  auto* lobby = LudoGameManager::Inst;
  auto* friends = PlayWithFriendsController::Inst;
  GS* gs = GS::Inst;
  if (!lobby || !friends || !gs || lobby->gameSelect != LudoGameManager::GameSelect::PlayerWithFriends) return;
  const int own = B::ReadInt(data, "si");
  if (own < 0 || own > 3) return eng::LogWarning("GTI: no own seat, the room's screens stay as they are");
  RoomWaitingScreen* screen = WaitingScreen(*friends);
  if (!screen) return eng::LogWarning("GTI: no waiting screen in this lobby");
  const auto& pi = B::At(data, "pi");
  if (!pi.is_array()) return eng::LogWarning("GTI: pi is not a list");
  // Must precede the loop: setPlayerName shows the slot it fills, so a listed player past the
  // room's size stays visible instead of being hidden again here.
  screen->ShowSeats(friends->maxPlayer);
  for (const auto& entry : pi) {
    if (!entry.is_object() || entry.empty()) continue;  // an empty seat
    const auto& ui = B::At(entry, "ui");
    screen->setPlayerName(B::ReadInt(entry, "si"), B::Read(ui, "un"), B::Read(ui, "pp"), B::Read(ui, "ult"));
  }
  gs->modeValue = B::Read(data, "gt");
  gs->adminID = B::Read(data, "adminID");
  friends->OpenWaitforPlayerPopup();
  screen->seBootValue(std::to_string(B::ReadInt(data, "bv")));
}
