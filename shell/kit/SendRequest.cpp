#include "shell/kit/SendRequest.h"

#include <string>

#include "core/SocketEventManager.h"
#include "core/SocketHandler.h"
#include "engine/platform/Log.h"

bool SendRequest(const char* who, const std::function<EventEnvelope(SocketEventManager&)>& build) {
  auto* requests = SocketEventManager::Inst;
  auto* link = SocketHandler::Inst;
  if (!requests || !link) {
    eng::LogError(std::string(who) + ": no link to send on");
    return false;
  }
  link->SendData(build(*requests));
  return true;
}
