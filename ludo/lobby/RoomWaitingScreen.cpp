/*
 * Caches a waiting screen's texts, frames and pictures in Awake, then fills them as the room's
 * players become known. Writes to texts and pictures skip empty references, so Awake has to run
 * first for them to show anything. Slots are indexed from 0, with the own player at 0.
 */
#include "ludo/lobby/RoomWaitingScreen.h"

#include <algorithm>

#include "core/GS.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/lobby/Lookup.h"
#include "ludo/lobby/RoomSlots.h"
#include "shell/kit/PopupKit.h"
#include "shell/picture/IMGLoader.h"

void RoomWaitingScreen::Awake() {
  eng::GameObject* bg = gameObject().Find(PopupKit::kBox);
  entryAmountText = Lookup::At<eng::Text>(bg, "EntryAmountText");
  for (int slot = 0; slot < 4; ++slot) {
    const std::string path = "AllProfile/Player" + std::to_string(slot + 1);
    players[slot] = Lookup::AtChild<eng::Text>(bg, path, 1);
    auto* frame = Lookup::Child(bg, path);
    slots_[slot] = frame;
    // The own slot's picture is the first child of its frame, the others' the second.
    pictures[slot] = Lookup::AtChild<IMGLoader>(frame ? frame->GetChild(0) : nullptr, "", slot == 0 ? 0 : 1);
  }
}

void RoomWaitingScreen::setPlayerName(int si, const std::string& name, const std::string& PicURL,
                                      const std::string& /*Ult*/) {
  // Without GS the own seat is -1, which gives no seat a slot. With own seat 2, seats 0, 1 and 3
  // go to slots 1, 2 and 3.
  const int ownSeat = GS::Inst ? GS::Inst->userinfo.Player_Seat : -1;
  const auto slot = RoomSlotOfSeat(si, ownSeat);
  if (!slot) return eng::LogWarning("waiting screen: no slot for seat " + std::to_string(si));
  if (auto* text = players[*slot].get()) text->text = name;
  Lookup::SetScale(slots_[*slot].get(), 1);
  if (auto* picture = pictures[*slot].get()) picture->LoadIMG(PicURL, false);
}

void RoomWaitingScreen::ShowSeats(int seats) {
  // A room size of 1 is shown as 2 slots and one of 6 as 4.
  const int shown = std::clamp(seats, 2, 4);
  for (int slot = 0; slot < 4; ++slot) Lookup::SetScale(slots_[slot].get(), slot < shown ? 1 : 0);
}

void RoomWaitingScreen::seBootValue(const std::string& value) {
  if (auto* text = entryAmountText.get()) text->text = kEntryAmount + value;
}

void RoomWaitingScreen::resetData() {
  for (int slot = 1; slot < 4; ++slot) {
    if (auto* text = players[slot].get()) text->text = kWaiting;
    if (auto* picture = pictures[slot].get())
      if (auto* image = picture->icon.get()) image->sprite = kNoPicture;
  }
}
