/*
 * Changes visibility, text and button state for the table code behind null checks, so callers can
 * pass the result of a failed lookup straight in. Visibility is carried by the scale alone, so
 * hiding has to deal with running scale tweens as well.
 */
#include "teenpatti/table/TableLook.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void TableLook::Hide(eng::GameObject* object) {
  if (!object) return;
  // A pulse or bounce still running would grow it back.
  if (eng::Engine::Exists()) eng::Engine::Get().tweens().Cancel(eng::TweenKind::Scale, object);
  object->rect().SetScale(0);
}

void TableLook::Show(eng::GameObject* object) {
  if (object) object->rect().SetScale(1);
}

bool TableLook::Shown(const eng::GameObject* object) { return object && !object->rect().hidden(); }

void TableLook::SetActive(eng::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void TableLook::SetText(eng::GameObject* object, const std::string& text, int child) {
  // A holder without a Text component is left as it is.
  auto* holder = object && child >= 0 ? object->GetChild(child) : object;
  if (auto* label = holder ? holder->GetComponent<eng::Text>() : nullptr) label->text = text;
}

void TableLook::SetInteractable(eng::Button* button, bool on) {
  if (button) button->interactable = on;
}
