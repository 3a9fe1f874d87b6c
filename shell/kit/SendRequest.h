#pragma once
#include <functional>

#include "core/EventEnvelope.h"

class SocketEventManager;

// The one way a screen sends a request: built with the app's request builders and sent on the
// app's link. Without either (a screen shown on its own) it logs one line naming `who` and
// sends nothing; false then.
bool SendRequest(const char* who, const std::function<EventEnvelope(SocketEventManager&)>& build);
