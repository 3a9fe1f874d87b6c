/*
 * Moves an image's fill towards a target at a steady rate; Awake has to find the image before
 * Start can set the target.
 */
#include "shell/splash/LoadingBar.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

void LoadingBar::Awake() { innerProgress = gameObject().GetComponent<eng::Image>(); }

// From a fill of 0 the target becomes 1, reached in about two seconds at the default speed.
void LoadingBar::Start() { IncrementProgress(1); }

void LoadingBar::Update() {
  auto* image = innerProgress.get();
  if (!image || image->fillAmount >= targetProgress) return;
  // The image shows at most all of itself.
  image->fillAmount = std::min(1.0f, image->fillAmount + FillSpeed * eng::Time::deltaTime());
}

void LoadingBar::IncrementProgress(float newProgress) {
  if (auto* image = innerProgress.get()) targetProgress = image->fillAmount + newProgress;
}
