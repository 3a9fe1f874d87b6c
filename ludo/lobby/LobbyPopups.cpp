/*
 * Builds the lobby's popups: settings, statistics, leaving, too few chips and a general alert.
 * Each is a hidden full-screen layer with a box named PopupKit::kBox inside, the shape that the
 * lobby's opening and closing by box expects. The three message popups share MessageBox and
 * BoxButton and report to LudoGameManager, while the settings rows report to their own controller.
 * Popups that the lobby has to reach directly are stored in its fields here, so `lobby` must not
 * be null.
 */
#include "ludo/lobby/LobbyPopups.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/lobby/LobbyLook.h"
#include "ludo/lobby/LudoGameManager.h"
#include "ludo/lobby/LudoSettingController.h"
#include "shell/kit/PopupKit.h"
#include "shell/stats/StatisticsPopup.h"

namespace {


// A small box with a message and its buttons, named "BG" under a full-screen layer `name`.
eng::GameObject* MessageBox(eng::GameObject& parent, const std::string& name, const std::string& message,
                            eng::GameObject** text = nullptr) {
  auto* layer = LobbyLook::MakeScreen(parent, name);
  auto* box = MakePanel(*layer, PopupKit::kBox, Theme::Panel, 28);
  box->rect().Place({0.5f, 0.5f}, {0, 0}, {600, 420});
  // Layer and box are hidden separately; a popup shows when both are scaled up.
  box->rect().SetScale(0);
  auto* label = MakeLabel(*box, "Message", message, Theme::BodySize, Theme::Text);
  // The 180 left free at the bottom hold the row of buttons, centred 80 above the edge.
  label->rect().Fill(40, 50, 40, 180);
  // Given out for a caller whose message changes later; the others leave the argument out.
  if (text) *text = label;
  return layer;
}

// `layer` must come from MessageBox, since its box is used without a test. `x` counts from the
// box's middle: two buttons at -135 and 135, each 240 wide, leave a gap of 30, and a single one
// stands at 0.
eng::GameObject* BoxButton(eng::GameObject& layer, const std::string& action, const std::string& label,
                           ButtonStyle style, float x) {
  auto* button = MakeButton(*layer.Find(PopupKit::kBox), action, label, style);
  button->rect().Place({0.5f, 0}, {x, 80}, {240, Theme::ButtonHeight});
  return button;
}

// A settings row: an icon or switch image, a caption, and a tap target over the row.
eng::Image* AddSettingRow(eng::GameObject& sheet, LudoSettingController* controller, const char* action,
                          const char* caption, const char* sprite, int index) {
  auto* row = MakePanel(sheet, std::string(action) + "Row", Theme::PanelRaised, 20);
  // Rows 0 to 3 stand at -170, -290, -410 and -530, with gaps of 16. The last ends at -582 in a
  // sheet of 650, so a fifth row needs a taller sheet.
  row->rect().Place({0.5f, 1}, {0, -170 - index * 120.0f}, {580, 104});
  auto* icon = row->AddChild("Icon");
  auto* image = icon->AddComponent<eng::Image>(sprite);
  image->raycastTarget = false;
  image->preserveAspect = true;
  icon->rect().Place({1, 0.5f}, {-60, 0}, {80, 80});
  MakeLabel(*row, "Caption", caption, Theme::BodySize, Theme::Text, eng::Align::Left)->rect().Fill(30, 0, 120, 0);
  // The base class is named because the controller is of the derived type while the method belongs
  // to the base, and the two would not give one template type. The tap target is added last, to
  // lie over the icon and caption.
  BindButton<SettingsController>(*LobbyLook::AddHitArea(*row, action), *controller, &SettingsController::OnClickBtn);
  return image;
}

}  // namespace

void BuildSettingScreen(eng::GameObject& parent) {
  auto* screen = LobbyLook::MakeScreen(parent, PopupKit::kSettingScreen);
  auto* controller = screen->AddComponent<LudoSettingController>();
  auto* sheet = LobbyLook::MakeSheet(*screen, PopupKit::kBox, "Settings", 650);
  // The images of the two switches are kept so that the controller can change them; the rows for
  // sharing and the tutorial have a fixed icon, and their result is dropped.
  controller->sound = AddSettingRow(*sheet, controller, SettingsController::kSound, "Sound", "Dashboard/sound_on", 0);
  controller->vibrate = AddSettingRow(*sheet, controller, SettingsController::kVibration, "Vibration", "Dashboard/vibrate_on", 1);
  AddSettingRow(*sheet, controller, SettingsController::kShare, "Share the app", "Dashboard/ic_share", 2);
  AddSettingRow(*sheet, controller, SettingsController::kTutorial, "How to play", "Dashboard/ic_tutorial", 3);
  LobbyLook::AddBackToHome(*screen);
}

void BuildStatisticsScreen(eng::GameObject& parent) {
  auto* screen = LobbyLook::MakeScreen(parent, PopupKit::kStatisticsScreen);
  auto* popup = BuildStatisticsPopup(*screen);
  // The shared popup comes with its own name; as the box it is found like that of any other lobby
  // screen.
  popup->SetName(PopupKit::kBox);
  // The lobby's back button closes this screen with the popup; a second close button on the
  // popup would leave the screen's layer and back button behind.
  if (auto* close = popup->Find("TitleBar/Close")) close->SetActive(false);
  LobbyLook::AddBackToHome(*screen);
}

void BuildExitPopup(eng::GameObject& parent, LudoGameManager* lobby) {
  auto* popup = MessageBox(parent, PopupKit::kExitPopup, "Leave Ludo and go back to the games?");
  // Both buttons call the same method, which tells them apart by their names.
  BindButton(*BoxButton(*popup, PopupKit::kExitNo, "Stay", ButtonStyle::Neutral, -135), *lobby,
             &LudoGameManager::onClickButtons);
  BindButton(*BoxButton(*popup, PopupKit::kExitYes, "Leave", ButtonStyle::Danger, 135), *lobby,
             &LudoGameManager::onClickButtons);
}

void BuildChipsPopup(eng::GameObject& parent, LudoGameManager* lobby) {
  auto* popup = MessageBox(parent, PopupKit::kChipsPopup, "You do not have enough chips for this table. Pick a lower entry fee.");
  OnTap(*BoxButton(*popup, LudoGameManager::kOkChips, "OK", ButtonStyle::Accent, 0), *lobby,
        &LudoGameManager::onClickOkChipsButton);
  // Kept because this popup is opened and closed by the lobby's code and not by a button of its
  // own screen.
  lobby->chipsOver = popup;
}

void BuildAlertPopup(eng::GameObject& parent, LudoGameManager* lobby) {
  eng::GameObject* text = nullptr;
  // The message is empty at first. The label comes back through `text`, which MessageBox fills
  // before it returns, and its text component is kept so that the lobby can set the words for each
  // alert.
  auto* popup = MessageBox(parent, PopupKit::kAlertPopup, "", &text);
  OnTap(*BoxButton(*popup, LudoGameManager::kOkayAlert, "OK", ButtonStyle::Accent, 0), *lobby,
        &LudoGameManager::onClickOkayALert);
  lobby->AlertPopup = popup;
  lobby->alertText = text->GetComponent<eng::Text>();
}
