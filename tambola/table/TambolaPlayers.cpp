/*
 * Awake looks up the row's name label, leaving it null without "UserName".
 */
#include "tambola/table/TambolaPlayers.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void TambolaPlayers::Awake() {
  auto* name = gameObject().Find("UserName");
  userName = name ? name->GetComponent<eng::Text>() : nullptr;
}
