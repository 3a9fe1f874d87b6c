/*
 * Connects one row of the invite list to its name text and button, and turns a tap into an invite
 * request for that row's player. The parts are looked up on waking; the list controller then fills
 * in the player's id, name and button state.
 */
#include "shell/invite/InviteFriendCell.h"

#include "core/SocketEventManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/invite/InviteFriendsController.h"
#include "shell/kit/SendRequest.h"
#include "shell/look/ButtonBinding.h"

void InviteFriendCell::Awake() {
  Inst = this;
  auto* name = gameObject().Find(kName);
  Name = name ? name->GetComponent<eng::Text>() : nullptr;
  InviteButton = gameObject().Find(kInvite);
  auto* invite = InviteButton.get();
  auto* button = invite ? invite->GetComponent<eng::Button>() : nullptr;
  // With either part missing the tap is never bound, so the row can be shown but sends nothing.
  if (!Name || !button) {
    eng::LogWarning("InviteFriendCell: cell without its name or invite button");
    return;
  }
  OnTap(*invite, *this, &InviteFriendCell::OnClickInviteBtn);
}

void InviteFriendCell::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

// Does nothing on a cell whose button was not found.
void InviteFriendCell::SetInvitable(bool invitable) {
  auto* invite = InviteButton.get();
  if (auto* button = invite ? invite->GetComponent<eng::Button>() : nullptr) button->interactable = invitable;
}

void InviteFriendCell::OnClickInviteBtn() {
  // The type is read at the tap, not stored per row; without a list controller it is sent empty.
  const auto* list = InviteFriendsController::Inst;
  const std::string type = list ? list->ListType : std::string();
  SendRequest("InviteFriendCell", [&](SocketEventManager& r) { return r.SEND_IFPT_DATA(rUserID, type); });
}
