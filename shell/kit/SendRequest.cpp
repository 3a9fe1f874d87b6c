/*
 * Both overloads find the link through LinkFor, which logs and gives null when something needed is
 * missing. True means the request was handed to SendData, not that it arrived.
 */
#include "shell/kit/SendRequest.h"

#include <string>

#include "core/SocketEventManager.h"
#include "core/SocketHandler.h"
#include "engine/platform/Log.h"

namespace {

// A ready-made request needs only the link; one still to be built also needs SocketEventManager,
// which is checked before `build` runs.
SocketHandler* LinkFor(const char* who, bool needsBuilders) {
  auto* link = SocketHandler::Inst;
  if (link && (!needsBuilders || SocketEventManager::Inst)) return link;
  eng::LogError(std::string(who) + ": no link to send on");
  return nullptr;
}

}  // namespace

bool SendRequest(const char* who, const EventEnvelope& request) {
  auto* link = LinkFor(who, false);
  if (link) link->SendData(request);
  return link != nullptr;
}

bool SendRequest(const char* who, const std::function<EventEnvelope(SocketEventManager&)>& build) {
  auto* link = LinkFor(who, true);
  if (link) link->SendData(build(*SocketEventManager::Inst));
  return link != nullptr;
}
