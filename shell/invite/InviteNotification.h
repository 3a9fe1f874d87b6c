#pragma once
#include <string>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// The incoming-invitation popup of the Ludo lobby: who invites, to which mode, for what entry
// fee and prize, and a countdown after which the invitation is declined by itself. It sits on a
// black-mask panel whose first child is the box "popup". No server event is routed to it; it
// opens through OnReceive_IFPT_Data.
//
// Each invitation is answered once: the countdown stops on accept as on decline, and a second
// press while the box is closing sends nothing more. An invitation that cannot be read whole
// changes nothing.
class InviteNotification : public eng::Component {
 public:
  static constexpr char kBox[] = "popup";
  static constexpr char kCountdown[] = "Countdown";
  static constexpr char kPracticeIcon[] = "DashBoard/ic_chips";
  static constexpr char kCoinsIcon[] = "DashBoard/ic_coins";

  static inline InviteNotification* Inst = nullptr;

  eng::Ref<eng::Text> Name;
  eng::Ref<eng::Text> timerText;
  eng::Ref<eng::Text> modeName;
  eng::Ref<eng::Text> entryFees;
  eng::Ref<eng::Text> winAmount;
  eng::Ref<eng::Image> entryIcon;
  eng::Ref<eng::Image> winIcon;
  int TimerVal = 0;  // seconds left
  std::string RequestId;

  void Awake() override;
  void OnDestroy() override;

  // An invitation: {"remove_time", "un", "win_prizes", "mode_name", "bv", "_id", "t_id"}.
  void OnReceive_IFPT_Data(const EventEnvelope& data);
  // Joins the inviter's table ("JFPT").
  void OnClickAcceptButton();
  // Turns the invitation down ("RFPT").
  void OnClickDeclineButton();

  bool pending() const { return pending_; }

 private:
  void Tick();
  void ShowTimer();
  void Close();

  bool pending_ = false;
};
