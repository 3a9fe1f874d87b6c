#include "engine/ui/EventSystem.h"

namespace eng {

void EventSystem::Handle(const PlatformEvent&, const std::vector<GameObject*>&) {}
GameObject* EventSystem::HitTest(Vec2, const std::vector<GameObject*>&) const { return nullptr; }
bool EventSystem::Tap(GameObject*, const std::vector<GameObject*>&) { return false; }
InputField* EventSystem::focused() const { return nullptr; }
bool EventSystem::Type(GameObject*, const std::string&, const std::vector<GameObject*>&) { return false; }

}  // namespace eng
