/*
 * Counts down the footprint's remaining seconds and destroys its object at zero.
 */
#include "ludo/table/Footprint.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

void Footprint::Update() {
  left_ -= eng::Time::deltaTime();
  if (left_ <= 0) gameObject().Destroy();
}
