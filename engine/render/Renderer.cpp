#include "engine/render/Renderer.h"

namespace eng {

struct Renderer::Impl {};

Renderer::Renderer(bool) : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;
void Renderer::Draw(const std::vector<GameObject*>&, Vec2) {}
bool Renderer::SavePNG(const std::string&) { return false; }
std::vector<PlatformEvent> Renderer::Poll() { return {}; }

}  // namespace eng
