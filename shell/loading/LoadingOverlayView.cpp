/*
 * Builds the overlay's object tree hidden, with the spinner and the message in the child order
 * that LoadingOverlay::Awake reads by index.
 */
#include "shell/loading/LoadingOverlayView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/look/Widgets.h"

eng::GameObject* AddLoadingOverlay(eng::GameObject& parent) {
  auto* overlay = MakePanel(parent, "LudoLoading", Theme::Overlay, 0);
  overlay->rect().Fill();
  overlay->rect().SetScale(0);

  auto* spinner = overlay->AddChild("Loader");
  spinner->AddComponent<eng::Image>("Shell/spinner", Theme::Accent)->raycastTarget = false;
  spinner->rect().Place({0.5f, 0.5f}, {0, 40}, {120, 120});

  auto* message = MakeLabel(*overlay, "Text", LoadingOverlay::kPleaseWait, Theme::HeadingSize, Theme::Text);
  message->rect().Place({0.5f, 0.5f}, {0, -80}, {640, 64});

  // Added last, so that both children are there when Awake looks for them.
  overlay->AddComponent<LoadingOverlay>();
  return overlay;
}
