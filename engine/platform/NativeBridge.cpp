/*
 * Carries a message from a plugin to a named scene object in two steps. SendMessage queues the
 * call on the engine's main-thread queue, and Deliver then looks the object up and offers the
 * message to its live receiver components. The lookup waits until delivery, so what counts is the
 * scene at that moment.
 */
#include "engine/platform/NativeBridge.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {

std::string NativeBridge::currentActivity() { return "desktop-activity"; }

void NativeBridge::SendMessage(const std::string& objectName, const std::string& method, const std::string& argument) {
  if (!Engine::Exists()) {
    LogError("native message " + objectName + "." + method + " dropped: no engine");
    return;
  }
  // The lambda captures copies, since the caller's strings may be gone when the queue runs it.
  Engine::Get().mainThread().Post([objectName, method, argument] { Deliver(objectName, method, argument); });
}

bool NativeBridge::Deliver(const std::string& objectName, const std::string& method, const std::string& argument) {
  GameObject* target = Engine::Exists() ? Engine::Get().scenes().Find(objectName) : nullptr;
  if (!target || target->destroyed()) {
    LogWarning("native message " + objectName + "." + method + " dropped: no such object");
    return false;
  }
  // A copy: a receiver may destroy components of its object while it handles the message.
  const auto components = target->components();
  bool taken = false;
  for (const auto& component : components) {
    if (component->destroyed()) continue;
    // The call stands left of ||, so receivers after one that took the message still get it.
    if (auto* receiver = dynamic_cast<Receiver*>(component.get()))
      taken = receiver->OnNativeMessage(method, argument) || taken;
  }
  if (!taken) LogWarning("native message " + objectName + "." + method + " dropped: no receiver takes it");
  return taken;
}

}  // namespace eng
