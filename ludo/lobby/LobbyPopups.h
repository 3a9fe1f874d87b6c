#pragma once

class LudoGameManager;

namespace eng {
class GameObject;
}

// The lobby's popups, each added under `parent`, hidden: the settings screen "SettingScreen"
// with LudoSettingController, the statistics screen "StatictisScreen", the exit popup
// "ExitToLobby", the not-enough-chips popup and the alert popup (both set on `lobby`).
void BuildSettingScreen(eng::GameObject& parent);
void BuildStatisticsScreen(eng::GameObject& parent);
void BuildExitPopup(eng::GameObject& parent, LudoGameManager* lobby);
void BuildChipsPopup(eng::GameObject& parent, LudoGameManager* lobby);
void BuildAlertPopup(eng::GameObject& parent, LudoGameManager* lobby);
