#pragma once
#include <functional>

#include "core/EventEnvelope.h"

class SocketEventManager;

// The one way a screen sends a request, on the app's link. Without it (a screen shown on its
// own) it logs one line naming `who` and sends nothing; false then.
bool SendRequest(const char* who, const EventEnvelope& request);
// The same for a request of the app's instance builders, built only when it can go out (the
// sign-up builders consume the join code); without the builders it is dropped the same way.
bool SendRequest(const char* who, const std::function<EventEnvelope(SocketEventManager&)>& build);
