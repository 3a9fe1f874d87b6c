#pragma once
#include <functional>

#include "core/EventEnvelope.h"

class SocketEventManager;

// Builds a request with the app's request builders and sends it on the app's link; without
// either (a screen shown on its own) logs why, naming `who`, and sends nothing.
void SendRequest(const char* who, const std::function<EventEnvelope(SocketEventManager&)>& build);
