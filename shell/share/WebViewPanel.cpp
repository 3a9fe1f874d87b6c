/*
 * Builds the web page panel at scale 0, out of sight until something scales it up: a backdrop, a
 * strip with title and close button, and a centred note. The controller sits on the panel itself
 * and receives the close tap.
 */
#include "shell/share/WebViewPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/look/ButtonBinding.h"
#include "shell/look/Widgets.h"
#include "shell/share/WebViewLoad.h"

eng::GameObject* AddWebViewPanel(eng::GameObject& parent) {
  auto* panel = MakePanel(parent, "WebViewPanel", Theme::BackgroundDeep, 0);
  panel->rect().Fill();
  panel->rect().SetScale(0);

  auto* strip = MakePanel(*panel, "ButtonStrip", Theme::PanelRaised, 0);
  // Both anchors lie on the parent's top edge and so does the pivot, so {0, 110} means full width
  // and 110 units hanging down.
  strip->rect().anchorMin = {0, 1};
  strip->rect().anchorMax = {1, 1};
  strip->rect().pivot = {0.5f, 1};
  strip->rect().sizeDelta = {0, 110};
  auto* title = MakeLabel(*strip, "Title", "Web page", Theme::HeadingSize, Theme::Accent);
  title->rect().Fill(140, 0, 140, 0);
  auto* close = MakeButton(*strip, "Close", "Close", ButtonStyle::Danger);
  close->rect().Place({1, 0.5f}, {-100, 0}, {170, 80});

  auto* note = MakeLabel(*panel, "Note", "The page has opened in your browser.", Theme::BodySize, Theme::TextMuted);
  note->rect().Place({0.5f, 0.5f}, {0, 0}, {600, 120});

  auto* controller = panel->AddComponent<WebViewLoad>();
  OnTap(*close, *controller, &WebViewLoad::CloseWebView);
  return panel;
}
