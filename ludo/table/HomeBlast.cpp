/*
 * Plays a short burst in the arriving colour. PlayFor places the object and turns the colour into
 * a state, Play tints it and starts the timer, and Update grows and fades it until the timer ends.
 */
#include "ludo/table/HomeBlast.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "ludo/table/BoardGeometry.h"
#include "ludo/table/LudoBoxProperty.h"

namespace {

struct Burst {
  const char* colour;
  const char* state;
  eng::Color tint;
};
constexpr Burst kBursts[] = {{"blue", "BlueHome", {38, 173, 255, 255}},
                             {"red", "RedHome", {237, 26, 33, 255}},
                             {"green", "GreenHome", {1, 159, 72, 255}},
                             {"yellow", "YellowHome", {255, 224, 22, 255}}};

}  // namespace

// An unknown state changes nothing, so a burst already running carries on.
void HomeBlast::Play(const std::string& state) {
  for (auto& b : kBursts)
    if (state == b.state) {
      lastState = state;
      left_ = kSeconds;
      if (auto* img = gameObject().GetComponent<eng::Image>()) img->color = b.tint;
      gameObject().rect().SetScale(0.2f);
    }
}

void HomeBlast::PlayFor(const std::string& tokeColor, const LudoBoxProperty* at) {
  for (auto& b : kBursts)
    if (tokeColor == b.colour) {
      if (at) gameObject().rect().anchoredPosition = at->position * BoardGeometry::kUnitPx;
      Play(b.state);
    }
}

void HomeBlast::Update() {
  if (left_ <= 0) return;
  left_ -= eng::Time::deltaTime();
  // t runs from 0 to 1: with 0.35 s left it is 0.5, giving scale 0.85 and alpha 0.5.
  float t = 1 - std::max(0.0f, left_) / kSeconds;
  gameObject().rect().SetScale(left_ <= 0 ? 0 : 0.2f + 1.3f * t);
  gameObject().alpha = 1 - t;
}
