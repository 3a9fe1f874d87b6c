#pragma once
#include <string>

#include "engine/scene/Object.h"

namespace eng {
class Component;
class GameObject;
class Text;
}  // namespace eng

// The popups every lobby carries, with one look and the same timings everywhere: the exit
// popup (opened by a button or the back key, then stayed in or left), the message popups (the
// server's refusals, not enough chips) and the screens opened over the lobby (settings,
// statistics). A popup is a full-screen layer shown at scale one whose box, its child "BG",
// pops in. Owned by a lobby, whose delayed calls run the timed steps and end with it.
class PopupKit {
 public:
  static constexpr double kCloseExitDelay = 0.3;
  // Names shared by the scenes that build the popups and the lobbies that find and bind them.
  static constexpr char kBox[] = "BG";
  static constexpr char kBackToHome[] = "BackToHome";
  static constexpr char kExitPopup[] = "ExitToLobby";
  static constexpr char kSettingScreen[] = "SettingScreen";
  static constexpr char kStatisticsScreen[] = "StatictisScreen";
  static constexpr char kChipsPopup[] = "ChipsOver";
  static constexpr char kAlertPopup[] = "AlertPopup";
  // The lobby's buttons that open them, and the exit popup's two.
  static constexpr char kSetting[] = "Setting";
  static constexpr char kStatistics[] = "Statistics";
  static constexpr char kExitYes[] = "exitYes";
  static constexpr char kExitNo[] = "exitNo";

  // `exitPopup` is the lobby's own field, read at each use; `leaveDelay` is how long the
  // overlay shows before the dashboard loads.
  PopupKit(eng::Component& lobby, const eng::Ref<eng::GameObject>& exitPopup, double leaveDelay);
  // Bound to its lobby and the lobby's field: a copy would act on the original.
  PopupKit(const PopupKit&) = delete;
  PopupKit& operator=(const PopupKit&) = delete;

  // From now on the back key opens the exit popup while the lobby is active and the popup hidden.
  void ListenForBackKey();
  void ShowExit();
  // The exit popup's two buttons: true when `btnName` is one of them, which is then acted on.
  bool AnswerExit(const std::string& btnName);

  static eng::GameObject* Box(eng::GameObject* popup);
  // Scale one, and its box pops in.
  static void Show(eng::GameObject* popup);
  // The message first, then shown.
  static void ShowMessage(eng::GameObject* popup, const eng::Ref<eng::Text>& text, const std::string& msg);
  // An OK: hidden at once, then its box closes.
  static void Dismiss(eng::GameObject* popup);
  // A screen with its own back button: shown, its box and its "BackToHome" pop in.
  static void ShowWithBackButton(eng::GameObject* screen);
  // Asks the server for the player's figures, which fill the statistics popup when they come.
  static void AskStatistics(const char* who);

 private:
  // "exitNo": the box closes and the popup hides after kCloseExitDelay ("closeexitPopUP").
  void StayInLobby();
  // "exitYes": the overlay opens and the dashboard loads after the leave delay ("LoadScene").
  void LeaveLobby();

  eng::Component& lobby_;
  const eng::Ref<eng::GameObject>& exit_;
  double leaveDelay_;
};
