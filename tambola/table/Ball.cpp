/*
 * Moves a ball kStep to the right of where it stands, tweening over kMoveTime; each tween step
 * writes the anchored position through OpenMenuSlider.
 */
#include "tambola/table/Ball.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void Ball::Awake() { transformPos = &gameObject().rect(); }

void Ball::BallMovement() {
  const eng::Vec2 from = gameObject().rect().anchoredPosition;
  eng::Engine::Get()
      .tweens()
      .Value(&gameObject(), from, {from.x + kStep, from.y}, kMoveTime, [this](eng::Vec2 v) { OpenMenuSlider(v); })
      .ease(eng::Ease::EaseOutExpo);
}

void Ball::OpenMenuSlider(eng::Vec2 val) { gameObject().rect().anchoredPosition = val; }
