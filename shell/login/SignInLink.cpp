/*
 * Checks both app-wide objects before calling the caller's builder, so no request is built unless
 * there is a link to send it on.
 */
#include "shell/login/SignInLink.h"

#include "core/SocketEventManager.h"
#include "core/SocketHandler.h"
#include "engine/platform/Log.h"

void SendSignIn(const std::function<EventEnvelope(SocketEventManager&)>& build) {
  auto* requests = SocketEventManager::Inst;
  auto* link = SocketHandler::Inst;
  if (!requests || !link) {
    eng::LogError("sign-in request dropped: no link to send on");
    return;
  }
  link->SendData(build(*requests));
}
