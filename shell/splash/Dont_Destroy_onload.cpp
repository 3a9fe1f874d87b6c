/*
 * Lets the first live instance claim Inst and make its object persistent; its destruction frees
 * the claim.
 */
#include "shell/splash/Dont_Destroy_onload.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

void Dont_Destroy_onload::Start() {
  if (Inst && !Inst->destroyed()) return;
  Inst = this;
  eng::Engine::Get().scenes().DontDestroyOnLoad(&gameObject());
}

void Dont_Destroy_onload::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}
