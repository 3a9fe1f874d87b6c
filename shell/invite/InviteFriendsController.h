#pragma once
#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "shell/list/TimedRows.h"

class InviteFriendCell;

namespace eng {
class GameObject;
class ScrollView;
}  // namespace eng

// The Ludo lobby's invite-friends panel: two tabs, friends from Facebook ("FB") and players of
// the game ("GAME"), each asking the server for its list ("GAFL"), and a list of players with an
// invite button each, filled one row every 0.05 s. The server's list answer reaches the panel
// only through OnReceive_GAFL_DATA, which no event is routed to.
//
// As with every server list here, one fill runs at a time, a cell counts as shown from the
// moment it is made, removing the cells ends a fill, and an unreadable entry makes no cell.
class InviteFriendsController : public eng::Component {
 public:
  static constexpr double kRowGap = 0.05;
  static constexpr float kCellHeight = 76;
  static constexpr float kCellInset = 24;  // the cells are this much narrower than the viewport
  // The two lists' tabs, shared with the scene that builds them.
  static constexpr char kFaceBookTab[] = "FaceBook";
  static constexpr char kGameTab[] = "Game";

  static inline InviteFriendsController* Inst = nullptr;

  // An inactive cell in the scene that every cell is copied from.
  eng::Ref<InviteFriendCell> cellTemplate;
  eng::Ref<eng::GameObject> FaceBookBtn;  // "AllButtons"/"InviteFaceBook": the Facebook tab's marker
  eng::Ref<eng::GameObject> GameBtn;      // "AllButtons"/"InviteGame": the game tab's marker
  eng::Ref<eng::ScrollView> Invite_DataScrollView;  // "InviteFrndScreenScroll"
  std::vector<eng::Ref<InviteFriendCell>> Gcells;
  eng::Ref<eng::GameObject> ListParent;  // the scroll view's "Viewport"/"Content"
  EventEnvelope gameList = EventEnvelope::array();
  std::string ListType = "";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The tab buttons, "FaceBook" and "Game"; any other name only removes the cells.
  void OnClickButtons(const std::string& btnName);
  void onClickBackBtn();
  // The server's list: {"type", "list": [{"_id", "un", "btn_invite"}], "fb_btn"}.
  void OnReceive_GAFL_DATA(const EventEnvelope& data);

 private:
  void RemoveCells();
  void AddCell(const EventEnvelope& entry);
  void ShowTab(bool facebook);
  // The hint that asks a Facebook-less player to connect Facebook.
  eng::GameObject* connectFacebook() const;

  TimedRows rows_;
};
