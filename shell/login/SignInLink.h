#pragma once
#include <functional>

#include "core/EventEnvelope.h"

class SocketEventManager;

// Builds a sign-in request with the app-wide request builder and sends it on the link; logged
// and dropped when either is missing. The link's log masks the password and tokens.
void SendSignIn(const std::function<EventEnvelope(SocketEventManager&)>& build);
