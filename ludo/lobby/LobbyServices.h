#pragma once
#include <functional>
#include <string>

#include "core/EventEnvelope.h"

class SocketEventManager;

// The app-wide services the lobby's screens use, each safe while its object is missing (a
// missing one is logged): requests, the loading overlay and the button click.
namespace LobbyServices {

// Builds a request with the app's request catalogue and sends it on the server link; false
// when there is no link to send on.
bool Send(const std::function<EventEnvelope(SocketEventManager&)>& build);
void OpenOverlay();
void CloseOverlay();
void Click();

}  // namespace LobbyServices
