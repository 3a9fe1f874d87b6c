/*
 * Runs the invite panel: a tab tap empties the list and asks for that tab's friends, and the
 * answer fills the list row by row from the cell template. The tab markers' scale is the only
 * record of which tab is shown, and it decides whether an arriving answer is still wanted. `rows_`
 * hands out the entries, `Gcells` holds the rows made so far and `gameList` the answer behind
 * them, so the three are reset together.
 */
#include "shell/invite/InviteFriendsController.h"

#include <stdexcept>

#include "core/BasicStuff.h"
#include "core/LogMask.h"
#include "core/SettingsKeys.h"
#include "core/SocketEventManager.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Placement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/invite/InviteFriendCell.h"
#include "shell/kit/SendRequest.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr char kScroll[] = "InviteFrndScreenScroll";

// A missing marker counts as hidden, so answers for that tab are dropped.
bool Hidden(const eng::Ref<eng::GameObject>& marker) {
  auto* object = marker.get();
  return !object || object->rect().hidden();
}

// Objects are shown and hidden by scale alone and stay active; Hidden relies on this.
void SetShown(eng::GameObject* object, bool shown) {
  if (object) object->rect().SetScale(shown ? 1 : 0);
}

}  // namespace

void InviteFriendsController::Awake() {
  Inst = this;
  FaceBookBtn = gameObject().Find("AllButtons/InviteFaceBook");
  GameBtn = gameObject().Find("AllButtons/InviteGame");
  auto* scroll = gameObject().Find(kScroll);
  Invite_DataScrollView = scroll ? scroll->GetComponent<eng::ScrollView>() : nullptr;
  ListParent = scroll ? scroll->Find("Viewport/Content") : nullptr;
  if (!FaceBookBtn || !GameBtn || !Invite_DataScrollView || !ListParent)
    eng::LogWarning("InviteFriendsController: panel without its tabs or list");
}

void InviteFriendsController::Start() {
  Gcells.clear();
  gameList = EventEnvelope::array();
  auto* content = ListParent.get();
  auto* viewport = content ? content->parent() : nullptr;
  if (auto* grid = content ? content->GetComponent<eng::LayoutGroup>() : nullptr; grid && viewport) {
    // The viewport's width depends on the canvas, so the cell width is measured here instead of
    // being fixed in the scene.
    float width = eng::Placement::Of(*viewport, eng::CurrentCanvas()).rect.w;
    grid->cellSize = {width - kCellInset, kCellHeight};
  }
  // Scrolling stays off until an answer has brought a list.
  if (auto* scroll = Invite_DataScrollView.get()) scroll->SetEnabled(false);
}

void InviteFriendsController::OnDestroy() {
  // The row callback holds `this`, so it must be stopped before the controller goes away.
  rows_.Stop();
  if (Inst == this) Inst = nullptr;
}

eng::GameObject* InviteFriendsController::connectFacebook() const {
  auto* scroll = gameObject().Find(kScroll);
  return scroll ? scroll->Find("ConnectFB") : nullptr;
}

void InviteFriendsController::RemoveCells() {
  // Stopped first, or entries still waiting would be added to the list just emptied.
  rows_.Stop();
  gameList = EventEnvelope::array();
  // The references are tested because a row's object may already have been destroyed elsewhere.
  for (auto& cell : Gcells)
    if (auto* live = cell.get()) live->gameObject().Destroy();
  Gcells.clear();
}

void InviteFriendsController::ShowTab(bool facebook) {
  SetShown(FaceBookBtn.get(), facebook);
  SetShown(GameBtn.get(), !facebook);
}

void InviteFriendsController::OnClickButtons(const std::string& btnName) {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->ButtonClick);
  // Comes before the name is checked, so an unknown name also empties the list, and no request
  // follows.
  RemoveCells();
  std::string type;
  if (btnName == kFaceBookTab) {
    eng::LogInfo("FaceBook Button Click..");
    ShowTab(true);
    type = "FB";
  } else if (btnName == kGameTab) {
    eng::LogInfo("Game Button Click..");
    ShowTab(false);
    type = "GAME";
  } else {
    return;
  }
  SendRequest("InviteFriendsController", [&](SocketEventManager& r) { return r.SEND_GAFL_DATA(type, true); });
}

void InviteFriendsController::onClickBackBtn() { PanelAnimations::ClosePanelWithAnim(&gameObject()); }

void InviteFriendsController::OnReceive_GAFL_DATA(const EventEnvelope& data) {
  const std::string type = BasicStuff::Read(data, "type");
  // An answer for the tab that is not shown.
  if ((type == "FB" && Hidden(FaceBookBtn)) || (type == "GAME" && Hidden(GameBtn))) return;
  // Checked before anything on the panel changes: an answer without a proper list throws and
  // leaves the rows shown as they were.
  const EventEnvelope& list = BasicStuff::At(data, "list");
  if (!list.is_array()) throw BadValue("\"list\" is not a list");

  ListType = type;
  auto* connect = connectFacebook();
  // The connect prompt is for an empty Facebook list when the stored ULT setting is not "FB". If
  // "fb_btn" is true in that case, the prompt keeps its present state; in all other cases it is
  // hidden.
  if (type == "FB" && list.empty() && eng::Settings::GetString(SettingsKeys::ULT) != "FB") {
    if (!BasicStuff::ReadBool(data, "fb_btn")) SetShown(connect, true);
  } else {
    SetShown(connect, false);
  }

  eng::LogInfo("INVITE FRNDS:games::>>>" + LogMask::Text(list));
  // Puts the list back to its start, since the previous one may have been left scrolled down.
  if (auto* content = ListParent.get()) content->rect().anchoredPosition.y = 0;
  if (auto* scroll = Invite_DataScrollView.get()) scroll->SetEnabled(true);
  // Must precede the next two lines, because it clears `gameList` and stops `rows_`.
  RemoveCells();
  gameList = list;
  rows_.Start(*this, list, kRowGap, [this](const EventEnvelope& entry) { AddCell(entry); });
}

void InviteFriendsController::AddCell(const EventEnvelope& entry) {
  // All fields are read before the template is copied, so a faulty entry throws without leaving a
  // half-filled row behind.
  const std::string id = BasicStuff::Read(entry, "_id");
  const std::string name = BasicStuff::Read(entry, "un");
  const bool invited = BasicStuff::ReadBool(entry, "btn_invite");
  auto* parent = ListParent.get();
  auto* source = cellTemplate.get();
  if (!parent || !source) throw std::runtime_error("InviteFriendsController: no list or cell template to fill");
  eng::GameObject* object = source->gameObject().Clone(parent);
  // The cell looks up its text and button on waking, so the copy is made active before they are
  // used below.
  object->SetActive(true);
  auto* cell = object->GetComponent<InviteFriendCell>();
  cell->rUserID = id;
  if (auto* text = cell->Name.get()) text->text = name;
  // Taken before the row is added, so the first row gets 0 and the third gets 2.
  cell->CellID = static_cast<int>(Gcells.size());
  // A true "btn_invite" therefore disables the button, and false leaves it open to a tap.
  cell->SetInvitable(!invited);
  Gcells.emplace_back(cell);
}
