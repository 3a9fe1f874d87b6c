#include "tambola/claims/WinAnimation.h"

#include "engine/scene/GameObject.h"

void WinAnimation::Update() {
  // The engine's rotation is clockwise; a turn of -5 degrees about z is 5 degrees clockwise.
  gameObject().rect().rotation -= kStep;
}
