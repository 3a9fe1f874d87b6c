#pragma once

// The app-wide services a lobby's screens use, each safe while its object is missing: the
// loading overlay and the button click.
namespace LobbyServices {

void OpenOverlay();
void CloseOverlay();
// The click, when the sound setting is on.
void Click();
// The click whatever the setting (Teen Patti's buttons).
void ClickAlways();

}  // namespace LobbyServices
