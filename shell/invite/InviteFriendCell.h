#pragma once
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// One player in the invite-friends list, with the button that invites them to the player's
// table. Made from the panel's cell template; it finds its parts among its own children when it
// wakes, so a copy never points at the template's.
class InviteFriendCell : public eng::Component {
 public:
  static constexpr char kName[] = "Name";
  static constexpr char kInvite[] = "Invite";

  // The cell that woke last.
  static inline InviteFriendCell* Inst = nullptr;

  eng::Ref<eng::Text> Name;
  eng::Ref<eng::GameObject> InviteButton;
  std::string rUserID;
  int CellID = 0;  // place in the list, from 0

  void Awake() override;
  void OnDestroy() override;

  // Sends "IFPT" for this cell's player, with the list's type.
  void OnClickInviteBtn();
  // Whether the invite button can be pressed.
  void SetInvitable(bool invitable);

  std::shared_ptr<eng::Component> Clone() const override { return CloneAs<InviteFriendCell>(*this); }
};
