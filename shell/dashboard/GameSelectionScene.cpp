/*
 * Builds the dashboard's object tree: background and header first, then the controller, the game
 * cards, the two bottom buttons and the popup layer. Each button is named with one of the
 * controller's constants and bound to the same handler, so the name alone selects the action. The
 * three game buttons and the notice are also stored in the controller, which enables, disables or
 * opens them later. The player's name and chips are read from the game state once, while building.
 */
#include "shell/dashboard/GameSelectionScene.h"

#include <string>

#include "core/GS.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/dashboard/GameSelectionController.h"
#include "shell/look/ButtonBinding.h"
#include "shell/look/PlainNumber.h"
#include "shell/look/Widgets.h"
#include "shell/store/CoinStorePopup.h"

namespace {

struct GameCard {
  const char* action;  // the button's name, compared by the controller
  const char* title;
  const char* blurb;
  const char* icon;
  eng::Color color;
  // Offset of the card's centre from the middle of the screen; larger is higher.
  float y;
};

// Starts from an ordinary button and moves its label aside to make room for the blurb and icon.
// The returned button is not bound to an action yet; the caller does that.
eng::GameObject* AddGameCard(eng::GameObject& parent, const GameCard& card) {
  auto* button = MakeButton(parent, card.action, card.title);
  button->GetComponent<eng::Image>()->color = card.color;
  button->rect().Place({0.5f, 0.5f}, {0, card.y}, {640, 230});

  auto* title = button->Find("Label");
  // The card is 230 high, so the title gets 230 - 30 - 110 = 90 units and the blurb below gets 230
  // - 130 - 20 = 80, with 10 between them. Bottom alignment here and top alignment there keep the
  // two texts together.
  title->rect().Fill(250, 30, 24, 110);
  auto* titleText = title->GetComponent<eng::Text>();
  titleText->fontSize = Theme::TitleSize;
  titleText->alignment = eng::Align::BottomLeft;

  auto* blurb = MakeLabel(*button, "Blurb", card.blurb, Theme::SmallSize, Theme::Text, eng::Align::TopLeft);
  blurb->rect().Fill(250, 130, 24, 20);

  auto* icon = button->AddChild("Icon");
  // Kept out of hit testing, so a tap on the picture goes to the card.
  icon->AddComponent<eng::Image>(card.icon)->raycastTarget = false;
  icon->GetComponent<eng::Image>()->preserveAspect = true;
  // Centred at 125 and 180 wide, the icon spans 35 to 215 and stays clear of the texts, which
  // start at 250.
  icon->rect().Place({0, 0.5f}, {125, 0}, {180, 180});
  return button;
}

void AddHeader(eng::GameObject& root) {
  auto* header = MakePanel(root, "Header", Theme::BackgroundDeep, 0);
  // Anchored to both top corners with no extra width, the header is as wide as the screen; the
  // pivot at its top edge makes the 200 units hang downwards.
  header->rect().anchorMin = {0, 1};
  header->rect().anchorMax = {1, 1};
  header->rect().pivot = {0.5f, 1};
  header->rect().sizeDelta = {0, 200};

  auto* title = MakeLabel(*header, "Title", "Tezro Games", Theme::TitleSize, Theme::Accent);
  title->GetComponent<eng::Text>()->bold = true;
  title->rect().Place({0.5f, 1}, {0, -60}, {660, 80});

  const GS* gs = GS::Inst;
  // A missing game state and an empty name both give the greeting "Hi, Player".
  std::string name = gs && !gs->userinfo.Name.empty() ? gs->userinfo.Name : "Player";
  auto* player = MakeLabel(*header, "PlayerName", "Hi, " + name, Theme::BodySize, Theme::Text, eng::Align::Left);
  player->rect().Place({0, 0}, {220, 45}, {400, 50});

  auto* chips = MakePanel(*header, "Chips", Theme::Panel, 24);
  chips->rect().Place({1, 0}, {-180, 45}, {320, 56});
  auto* coin = chips->AddChild("Coin");
  coin->AddComponent<eng::Image>("Dashboard/coin")->raycastTarget = false;
  coin->rect().Place({0, 0.5f}, {30, 0}, {44, 44});
  auto* amount = MakeLabel(*chips, "Amount", PlainNumber(gs ? gs->userinfo.Chips : 0), Theme::BodySize, Theme::Accent,
                           eng::Align::Left);
  // A long amount stays on one line instead of breaking inside the narrow panel.
  amount->GetComponent<eng::Text>()->wrap = false;
  // The coin ends at 30 + 22 = 52, so the number starts 10 units after it.
  amount->rect().Fill(62, 0, 12, 0);
}

}  // namespace

void BuildGameSelection(eng::GameObject& root) {
  MakeBackground(root);
  AddHeader(root);

  auto* pick = MakeLabel(root, "Pick", "Choose a game", Theme::HeadingSize, Theme::TextMuted);
  pick->rect().Place({0.5f, 1}, {0, -245}, {660, 60});

  auto* controller = root.AddChild("GameSelectionController")->AddComponent<GameSelectionController>();
  // Returns the Button component so that a card can be bound and stored in one step; the other
  // callers ignore the result.
  auto bind = [controller](eng::GameObject* button) {
    BindButton(*button, *controller, &GameSelectionController::onSelectGameButtons);
    return button->GetComponent<eng::Button>();
  };

  // Centres lie 270 apart and cards are 230 high, which leaves 40 between neighbours. The array
  // order must match the indices used below.
  const GameCard cards[] = {
      {GameSelectionController::kLudo, "Ludo", "Roll, race and capture", "Dashboard/ludo", Theme::Ludo, 225},
      {GameSelectionController::kTambola, "Tambola", "Mark your tickets, claim prizes", "Dashboard/tambola",
       Theme::Tambola, -45},
      {GameSelectionController::kTeenPatti, "Teen Patti", "Three cards, bet blind or seen", "Dashboard/teenpatti",
       Theme::TeenPatti, -315},
  };
  controller->ludo = bind(AddGameCard(root, cards[0]));
  controller->tambola = bind(AddGameCard(root, cards[1]));
  controller->teenpatti = bind(AddGameCard(root, cards[2]));

  auto* store = MakeButton(root, GameSelectionController::kCoinStore, "Coin Store", ButtonStyle::Accent);
  // Centres at -165 and 165 with a width of 300 put the inner edges at -15 and 15, a gap of 30
  // between the two buttons.
  store->rect().Place({0.5f, 0}, {-165, 110}, {300, Theme::ButtonHeight});
  bind(store);
  auto* logOut = MakeButton(root, GameSelectionController::kLogOut, "Log Out", ButtonStyle::Neutral);
  logOut->rect().Place({0.5f, 0}, {165, 110}, {300, Theme::ButtonHeight});
  bind(logOut);

  // Popups of the dashboard (the coin store) are built into this layer, above everything else.
  auto* popups = root.AddChild("Popups");
  popups->rect().Fill();
  BuildCoinStore(*popups);

  auto* notice = MakeBackdrop(*popups, "GameUnavailable");
  // Scale 0 is the hidden state the popup animations start from, so the notice is built but not
  // seen until the controller opens it.
  notice->rect().SetScale(0);
  auto* box = MakePopup(*notice, "Box", "Coming soon", {600, 380}, GameSelectionController::kCloseUnavailable);
  // The controller scales the notice as a whole, never the box, so the box must stand at full size
  // or the notice would open without it.
  box->rect().SetScale(1);
  auto* text = MakeLabel(*box->Find("Content"), "Message", "This game is not in this version of Tezro Games yet.",
                         Theme::BodySize, Theme::Text);
  text->rect().Fill();
  // The close button carries the name given to MakePopup, which is both its path here and the
  // action the controller compares.
  bind(box->Find("TitleBar/" + std::string(GameSelectionController::kCloseUnavailable)));
  controller->unavailable = notice;
}
