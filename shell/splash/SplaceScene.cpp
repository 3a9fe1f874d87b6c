/*
 * Builds the start-up screen's object tree in code: background, title, loading bar, two update
 * panels and the app-wide objects. The SplashScreen component is created after the status line,
 * whose text it takes over, and before the panels, whose buttons are bound to it. It gets handles
 * to both panels, which start hidden, and shows one by setting its scale to 1.
 */
#include "shell/splash/SplaceScene.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/AppWideObjects.h"
#include "shell/look/ButtonBinding.h"
#include "shell/look/Widgets.h"
#include "shell/splash/LoadingBar.h"
#include "shell/splash/SplashScreen.h"

namespace {

void AddTitle(eng::GameObject& root) {
  auto* title = MakeLabel(root, "Title", "Tezro Games", Theme::TitleSize + 24, Theme::Accent);
  title->GetComponent<eng::Text>()->bold = true;
  title->rect().Place({0.5f, 1}, {0, -330}, {680, 110});
  // The bytes C2 B7 are a middle dot in UTF-8. The space after each B7 also ends the hex escape,
  // which would otherwise take in any hex digits that follow.
  auto* tagline = MakeLabel(root, "Tagline", "Ludo  \xC2\xB7  Tambola  \xC2\xB7  Teen Patti", Theme::BodySize,
                            Theme::TextMuted);
  tagline->rect().Place({0.5f, 1}, {0, -420}, {680, 50});

  const char* icons[] = {"Dashboard/ludo", "Dashboard/tambola", "Dashboard/teenpatti"};
  for (int i = 0; i < 3; ++i) {
    auto* icon = root.AddChild("Icon" + std::to_string(i));
    auto* image = icon->AddComponent<eng::Image>(icons[i]);
    image->preserveAspect = true;
    image->raycastTarget = false;
    // The middle icon is the origin of the row: i = 0, 1, 2 gives x = -200, 0, 200, so icons 160
    // wide stand 40 apart.
    icon->rect().Place({0.5f, 0.5f}, {static_cast<float>(i - 1) * 200, 40}, {160, 160});
  }
}

eng::Text* AddLoadingBar(eng::GameObject& root) {
  auto* track = MakePanel(root, "LoadingTrack", Theme::PanelRaised, 14);
  track->rect().Place({0.5f, 0}, {0, 260}, {520, 28});
  auto* fill = MakePanel(*track, "LoadingBar", Theme::Primary, 14);
  fill->rect().Fill();
  auto* image = fill->GetComponent<eng::Image>();
  image->fill = eng::FillMethod::Horizontal;
  image->fillAmount = 0;
  image->raycastTarget = false;
  // Must sit on the fill, not the track: LoadingBar drives the image of the object it is on.
  fill->AddComponent<LoadingBar>();
  auto* label = MakeLabel(root, "LoadingText", SplashScreen::kLoading, Theme::SmallSize, Theme::TextMuted);
  label->rect().Place({0.5f, 0}, {0, 205}, {620, 40});
  return label->GetComponent<eng::Text>();
}

// A full-screen dark cover, hidden at scale 0, with a box of a heading, a message and buttons.
eng::GameObject* AddUpdatePanel(eng::GameObject& root, SplashScreen& screen, const std::string& name,
                                const std::string& heading, const std::string& message, bool withLater) {
  auto* panel = MakeBackdrop(root, name);
  panel->rect().SetScale(0);
  auto* box = MakePanel(*panel, "Box");
  box->rect().Place({0.5f, 0.5f}, {0, 0}, {620, 440});

  auto* title = MakeLabel(*box, "Heading", heading, Theme::HeadingSize, Theme::Accent);
  title->GetComponent<eng::Text>()->bold = true;
  title->rect().Place({0.5f, 1}, {0, -70}, {560, 60});
  auto* text = MakeLabel(*box, "Message", message, Theme::BodySize, Theme::Text);
  text->rect().Place({0.5f, 1}, {0, -185}, {540, 130});

  // The reference is used only by the calls below; BindButton itself keeps a handle, so a click
  // after the screen is gone does nothing.
  auto bind = [&screen](eng::GameObject* button) { BindButton(*button, screen, &SplashScreen::OnButton); };
  // The name is what OnButton compares; the label is only what the player reads. Both panels use
  // the same name, so one branch there serves both.
  auto* update = MakeButton(*box, SplashScreen::kUpdate, "Update now");
  bind(update);
  if (withLater) {
    // Centres at -140 and 140 are 280 apart, so two buttons 260 wide leave a gap of 20.
    update->rect().Place({0.5f, 0}, {-140, 80}, {260, Theme::ButtonHeight});
    auto* later = MakeButton(*box, SplashScreen::kLater, "Later", ButtonStyle::Neutral);
    later->rect().Place({0.5f, 0}, {140, 80}, {260, Theme::ButtonHeight});
    bind(later);
  } else {
    // Without Later, this panel has no button that hides it.
    update->rect().Place({0.5f, 0}, {0, 80}, {360, Theme::ButtonHeight});
  }
  return panel;
}

}  // namespace

void BuildSplace(eng::GameObject& root, const DeploymentConfig& deployment) {
  MakeBackground(root);
  AddTitle(root);
  eng::Text* status = AddLoadingBar(root);

  auto* screen = root.AddChild("SplashScreen")->AddComponent<SplashScreen>();
  screen->status = status;
  screen->foceFullyUpdate = AddUpdatePanel(root, *screen, "foceFullyUpdate", "Update required",
                                           "This version of Tezro Games is no longer supported. "
                                           "Please update the app to keep playing.",
                                           false);
  screen->SimpleUpdate = AddUpdatePanel(root, *screen, "SimpleUpdate", "Update available",
                                        "A new version of Tezro Games is ready, with the latest games and fixes.",
                                        true);
  AddAppWideObjects(root, deployment);
}
