#pragma once
#include <string>

#include "core/GS.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

// The dashboard: one button per game, usable when the last sign-in answer opened that game, and
// the coin store and sign-out. Picking a game first leaves the table the sign-in answer still
// reported, then loads the game's lobby behind the loading overlay. Carries the dashboard's
// popup animations, which the coin store uses.
class GameSelectionController : public eng::Component {
 public:
  static constexpr double kSceneDelay = 0.3;

  static inline GameSelectionController* Inst = nullptr;

  eng::Ref<eng::Button> ludo;
  eng::Ref<eng::Button> tambola;
  eng::Ref<eng::Button> teenpatti;
  // Shown instead of a lobby this build does not have, so the overlay never stays up.
  eng::Ref<eng::GameObject> unavailable;
  static constexpr char kCloseUnavailable[] = "CloseUnavailable";
  // The buttons' names, shared with the scene that builds them.
  static constexpr char kLudo[] = "Ludo";
  static constexpr char kTambola[] = "tambola";
  static constexpr char kTeenPatti[] = "teenpatti";
  static constexpr char kCoinStore[] = "CoinStore";
  static constexpr char kLogOut[] = "LogOut";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The action of every dashboard button, by the button's name.
  void onSelectGameButtons(const std::string& btnName);
  eng::Routine loadScene(std::string sceneName);

  void OpenPanelWithAnim(eng::GameObject* Panel);
  void ClosePanelWithAnim(eng::GameObject* Panel);
  void OpenButtonsWithAnim(eng::GameObject* Btn);

 private:
  // Sends the leave request while the sign-in answer reported a table: "LT" from the Ludo
  // button, "LTT" from the other two, whatever game that table was.
  void LeaveReportedTable(bool ludo);
  void ChooseGame(GS::GameSelection game, const char* lobby);
  void LogOut();
};
