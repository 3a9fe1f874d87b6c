/*
 * Fills the invitation box from a server message, counts it down once a second and sends one
 * answer. An arriving message sets the fields, opens the box and sets pending_. Both buttons and
 * the end of the countdown close the box and then clear pending_, and only the call that finds it
 * set sends anything. The id for a refusal is kept in RequestId, while the table to join waits in
 * GS's gameinfo.tabelId until accept reads it.
 */
#include "shell/invite/InviteNotification.h"

#include <utility>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SocketEventManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/kit/SendRequest.h"

namespace {

template <class T>
T* At(eng::GameObject* root, const char* path) {
  auto* object = root ? root->Find(path) : nullptr;
  return object ? object->GetComponent<T>() : nullptr;
}

void Set(const eng::Ref<eng::Text>& field, const std::string& value) {
  if (auto* text = field.get()) text->text = value;
}

void SetSprite(const eng::Ref<eng::Image>& field, const char* sprite) {
  if (auto* image = field.get()) image->sprite = sprite;
}

}  // namespace

void InviteNotification::Awake() {
  Inst = this;
  auto* box = gameObject().Find(kBox);
  Name = At<eng::Text>(box, "Name");
  timerText = At<eng::Text>(box, "timerBg/timer");
  modeName = At<eng::Text>(box, "inviteInfoBG/Mode/modeNameText");
  entryFees = At<eng::Text>(box, "inviteInfoBG/Entry/EntryText/Entrytxt");
  entryIcon = At<eng::Image>(box, "inviteInfoBG/Entry/EntryText/icon");
  winAmount = At<eng::Text>(box, "inviteInfoBG/Win/WinText/Wintxt");
  winIcon = At<eng::Image>(box, "inviteInfoBG/Win/WinText/icon");
  // A missing object costs only its own field, since Set and SetSprite skip empty ones; the
  // invitation can still be answered.
  if (!Name || !timerText || !modeName || !entryFees || !entryIcon || !winAmount || !winIcon)
    eng::LogWarning("InviteNotification: popup without some of its texts or icons");
}

void InviteNotification::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

void InviteNotification::OnReceive_IFPT_Data(const EventEnvelope& data) {
  // All the fields are read into locals before the countdown or the box is touched, so a read that
  // throws leaves the previous invitation as it was.
  const int seconds = BasicStuff::ReadInt(data, "remove_time");
  const std::string inviter = BasicStuff::Read(data, "un");
  const std::string prize = BasicStuff::Read(data, "win_prizes");
  const std::string mode = BasicStuff::Read(data, "mode_name");
  const std::string fee = BasicStuff::Read(data, "bv");
  const std::string id = BasicStuff::Read(data, "_id");
  const std::string table = BasicStuff::Read(data, "t_id");

  CancelInvoke(kCountdown);
  TimerVal = seconds;
  ShowTimer();
  InvokeRepeating(kCountdown, 1, 1, [this] { Tick(); });

  Set(Name, inviter);
  Set(winAmount, prize);
  Set(modeName, mode);
  Set(entryFees, fee);
  PanelAnimations::OpenPanelWithBlackBgAnim(&gameObject());

  RequestId = id;
  // The mode alone picks the icon, the same for fee and prize: "practice" gets the chips, and any
  // other text, even an empty one, the coins.
  const char* icon = mode == "practice" ? kPracticeIcon : kCoinsIcon;
  SetSprite(entryIcon, icon);
  SetSprite(winIcon, icon);
  if (auto* gs = GS::Inst) gs->gameinfo.tabelId = table;
  pending_ = true;
}

void InviteNotification::ShowTimer() { Set(timerText, std::to_string(TimerVal)); }

// Shows the value first, then lowers it. With remove_time 3 the box opens on 3, the ticks after 1,
// 2 and 3 s show 3, 2 and 1, and the last one reaches 0 and declines. A time of 0 or less declines
// on the first tick.
void InviteNotification::Tick() {
  ShowTimer();
  if (--TimerVal <= 0) OnClickDeclineButton();
}

void InviteNotification::Close() {
  CancelInvoke(kCountdown);
  PanelAnimations::ClosePanelWithBlackBgAnim(&gameObject());
}

void InviteNotification::OnClickDeclineButton() {
  TimerVal = 0;
  Close();
  if (!std::exchange(pending_, false)) return;
  SendRequest("InviteNotification", [this](SocketEventManager& r) { return r.SEND_RFPT_DATA(RequestId); });
}

void InviteNotification::OnClickAcceptButton() {
  Close();
  if (!std::exchange(pending_, false)) return;
  // Without GS both ids stay empty and the request is still passed on.
  const GS* gs = GS::Inst;
  const std::string self = gs ? gs->userinfo.ID : std::string();
  const std::string table = gs ? gs->gameinfo.tabelId : std::string();
  SendRequest("InviteNotification", [&](SocketEventManager& r) { return r.SEND_JFPT_DATA(self, table); });
}
