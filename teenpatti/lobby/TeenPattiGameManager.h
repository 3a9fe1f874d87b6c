/*
 * Declares the lobby's controller, whose Refs are filled from two sides: the scene builder sets
 * the header's widgets, the join alert and the chooser, while Awake looks up the shared popups by
 * name. Server events reach it through the slots in TeenPattiHandlers.
 */
#pragma once
#include <string>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "shell/kit/PopupKit.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class IMGLoader;

// The Teen Patti lobby (scene "TeenpattiDashBoard"): the player's header, play-now and the
// variations, statistics and the exit, and the popups of refused joins.
class TeenPattiGameManager : public eng::Component {
 public:
  static inline TeenPattiGameManager* Inst = nullptr;
  static constexpr double kLeaveDelay = 0.4;

  // The error alert, found by name in Awake. AlertPopup below is a different object, the alert of
  // a refused join, set by the scene builder together with alertText.
  eng::Ref<eng::GameObject> alertPopup;
  eng::Ref<eng::GameObject> AlertPopup;
  eng::Ref<eng::Text> alertText;
  eng::Ref<eng::GameObject> exitPopUp, exitPopUpBG;
  eng::Ref<eng::GameObject> chipsPopUp, chipsPopUpBG;
  eng::Ref<eng::GameObject> stasticsScreen, staticticBG;
  eng::Ref<eng::GameObject> variationsPanel;
  eng::Ref<eng::Text> userName, userChips, WinAMount;
  eng::Ref<IMGLoader> profilePic;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void onClickButtons(const std::string& btnName);
  void onClickOkayALert();
  void onClickOkayAlertPopup();
  void OnReceivePLAYTP(const EventEnvelope& data);
  void onReceive_Error_Event(const EventEnvelope& data);
  void onReceive_IC_Event();

  void OpenPanelWithAnim(eng::GameObject* Panel);
  void ClosePanelWithAnim(eng::GameObject* Panel);
  void OpenButtonsWithAnim(eng::GameObject* Btn);
  void CloseButtonsWithAnim(eng::GameObject* Btn);

 private:
  // Must stay declared after exitPopUp, since members are built in order and this one is handed
  // that Ref, which is still empty until Awake.
  PopupKit popups_{*this, exitPopUp, kLeaveDelay};
};
