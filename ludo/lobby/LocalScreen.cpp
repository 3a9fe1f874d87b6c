/*
 * Builds the local set-up screen: the mode choice, the single-play panel with its three name
 * layouts, and the team-up panel. BuildLocalScreen adds the controller first, and the panel
 * builders use it to bind buttons and to store name fields straight in its members. The controller
 * finds the other parts, such as marks, count tiles and colour highlights, by object path, so the
 * object names given here are a contract with it. The starting look (single mode, two players,
 * first option, preset colours) is drawn here and has to agree with the controller's starting
 * state.
 */
#include "ludo/lobby/LocalScreen.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ludo/lobby/LobbyLook.h"
#include "ludo/lobby/LocalScreenController.h"
#include "ludo/lobby/LudoLobbyNames.h"

namespace {

using Controller = LocalScreenController;

// Half-transparent black, shown on the two-player option that is not chosen.
constexpr eng::Color kCover{0, 0, 0, 110};
// Marks the chosen colour in a three-player row.
constexpr eng::Color kHighlight{246, 190, 58, 255};

// A name field on the dark panels: white text on a deep box, prefilled with a name.
eng::InputField* NameField(eng::GameObject& parent, const std::string& name, const std::string& text) {
  auto* object = MakeInput(parent, name, "Name");
  object->GetComponent<eng::Image>()->color = Theme::BackgroundDeep;
  auto* field = object->GetComponent<eng::InputField>();
  field->textColor = Theme::Text;
  field->placeholderColor = Theme::TextMuted;
  // Limits typed names to 14 characters; the prefilled "Player 1" style names are well below that.
  field->characterLimit = 14;
  field->text = text;
  return field;
}

// Shared by the single-play and team-up sheets. Both buttons carry the same name, so the
// controller tells the two games apart by its mode, not by the button.
eng::GameObject* PlayButton(eng::GameObject& sheet, Controller* controller) {
  auto* play = MakeButton(sheet, LudoLobbyNames::kLocalPlay, "Play", ButtonStyle::Primary);
  play->rect().Place({0.5f, 0}, {0, 80}, {420, Theme::ButtonHeight});
  BindButton(*play, *controller, &Controller::onSelectButton);
  return play;
}

// `name` is the tile's object name, by which the controller finds the mark, while `action` names
// the hit area and is what onSelectButton receives. `chosen` sets just the first picture of the
// mark; later changes come from ChooseMode.
void AddModeChoice(eng::GameObject& row, Controller* controller, const char* name, const char* action,
                   const char* title, const char* blurb, const char* icon, float x, bool chosen) {
  auto* tile = MakePanel(row, name, Theme::PanelRaised, 24);
  tile->rect().Place({0.5f, 0.5f}, {x, 0}, {290, 400});
  LobbyLook::AddSprite(*tile, "Icon", icon)->rect().Place({0.5f, 1}, {0, -110}, {190, 190});
  auto* heading = MakeLabel(*tile, "Caption", title, Theme::HeadingSize, Theme::Text);
  heading->GetComponent<eng::Text>()->bold = true;
  heading->rect().Place({0.5f, 0}, {0, 150}, {270, 50});
  MakeLabel(*tile, "Blurb", blurb, Theme::SmallSize, Theme::TextMuted)->rect().Place({0.5f, 0}, {0, 100}, {270, 50});
  LobbyLook::AddSprite(*tile, "SelectionButton", chosen ? "Dashboard/selected" : "Dashboard/circle")
      ->rect()
      .Place({0.5f, 0}, {0, 45}, {56, 56});
  // The hit area is a separate child, so the tile can keep the name used for lookups while the tap
  // reports the action.
  BindButton(*LobbyLook::AddHitArea(*tile, action), *controller, &Controller::onSelectButton);
}

// The tile named "Single" starts marked, so that pressing Next without choosing matches what is
// shown.
void BuildSelectGame(eng::GameObject& screen, Controller* controller) {
  auto* sheet = LobbyLook::MakeSheet(screen, "SelectGame", "Play on this device", 720);
  auto* icons = sheet->AddChild("CenterIcon");
  icons->rect().Place({0.5f, 0.5f}, {0, 20}, {620, 400});
  AddModeChoice(*icons, controller, "Single", LudoLobbyNames::kSingle, "Single", "2 to 4 players",
                "Dashboard/mode_single", -155, true);
  AddModeChoice(*icons, controller, "Teamup", LudoLobbyNames::kTeamUp, "Team Up", "2 against 2",
                "Dashboard/mode_teamup", 155, false);
  auto* next = MakeButton(*sheet, LudoLobbyNames::kNextOnMode, "Next", ButtonStyle::Primary);
  next->rect().Place({0.5f, 0}, {0, 70}, {420, Theme::ButtonHeight});
  BindButton(*next, *controller, &Controller::onSelectButton);
}

// One of the two options of the two-player panel: a mark, and two players each with a token
// picture "image" and a name field ("Player1Name", "Player2Name").
eng::GameObject* AddTwoPlayerOption(eng::GameObject& panel, Controller* controller, int option, float y) {
  const bool first = option == 0;
  auto* box = MakePanel(panel, first ? "FirstSelection" : "SecondSelection", kCover, 20);
  box->rect().Place({0.5f, 1}, {0, y}, {600, 230});
  // The box's own image is the cover: off for the chosen option, on for the other. ShowOption
  // later switches this same image.
  box->GetComponent<eng::Image>()->SetEnabled(!first);
  LobbyLook::AddSprite(*box, "SelectImage", first ? "Dashboard/selectedSingle" : "Dashboard/unselectedSingle")
      ->rect()
      .Place({0, 0.5f}, {55, 0}, {60, 60});
  auto* pick = LobbyLook::AddHitArea(*box, first ? LudoLobbyNames::kFirstSelection : LudoLobbyNames::kSecondSelection);
  // The hit area is narrowed to 110 of the box's 600 width, around the mark, so that it does not
  // lie over the name fields.
  pick->rect().Place({0, 0.5f}, {55, 0}, {110, 230});
  BindButton(*pick, *controller, &Controller::onSelectTwoPlayerButtonScreen);

  // The first colour of each pair is the one the controller sets as the token colour when that
  // option is picked.
  const char* tokens[2][2] = {{"blue", "green"}, {"red", "yellow"}};
  const eng::Color tint{255, 255, 255, first ? static_cast<unsigned char>(255) : Controller::kInactiveAlpha};
  for (int p = 0; p < 2; ++p) {
    // Numbers run on across the options: option 0 holds Player1 and Player2, option 1 holds
    // Player3 and Player4 (1 * 2 + 0 + 1 = 3).
    auto* player = box->AddChild("Player" + std::to_string(option * 2 + p + 1));
    player->rect().Place({0, 1}, {370, -60 - p * 110.0f}, {460, 96});
    auto* token = LobbyLook::AddSprite(*player, "image", std::string("Dashboard/token_") + tokens[option][p]);
    token->rect().Place({0, 0.5f}, {40, 0}, {72, 72});
    token->GetComponent<eng::Image>()->color = tint;
    // Field names and default texts restart in each option, because both options describe the same
    // two people with different colours.
    auto* field = NameField(*player, p == 0 ? "Player1Name" : "Player2Name", "Player " + std::to_string(p + 1));
    field->gameObject().rect().Place({0, 0.5f}, {250, 0}, {340, 80});
    field->textColor = tint;
    // The fields of the option not chosen cannot be edited; ShowOption swaps this when the choice
    // changes.
    field->interactable = first;
    // The place within the pair, not the option, selects the handler, so an edit in one option
    // reaches the field at the same place in the other.
    auto copy = p == 0 ? &Controller::setUserNameFirst : &Controller::setUserNameSecond;
    eng::Ref<Controller> ref(controller);
    eng::Ref<eng::InputField> self(field);
    // The handler holds Refs instead of raw pointers and does nothing when the controller's Ref
    // gives null. A null field is passed on, and CopyText returns on it.
    field->onValueChanged.Subscribe([ref, self, copy](const std::string&) {
      if (auto* c = ref.get()) (c->*copy)(self.get());
    });
    // Maps option and place to one of four members: option 1, place 0 is Twoplayer3Name, the
    // partner of Twoplayer1Name in the name copying.
    auto& slot = option == 0 ? (p == 0 ? controller->Twoplayer1Name : controller->Twoplayer2Name)
                             : (p == 0 ? controller->Twoplayer3Name : controller->Twoplayer4Name);
    slot = field;
  }
  return box;
}

// Unlike the three- and four-player panels this one keeps its normal scale, because two players is
// the starting count.
eng::GameObject* BuildTwoPlayer(eng::GameObject& names, Controller* controller) {
  auto* panel = names.AddChild("Twoplayer");
  panel->rect().Fill();
  AddTwoPlayerOption(*panel, controller, 0, -120);
  AddTwoPlayerOption(*panel, controller, 1, -370);
  return panel;
}

// A row of the three-player panel: a name field and the four colours, with a highlight
// "Token<n>BG" behind the chosen one and a button "T<n>Player<row>" on each.
void AddColourRow(eng::GameObject& panel, Controller* controller, int row, int colour) {
  auto* line = MakePanel(panel, "Player" + std::to_string(row), Theme::PanelRaised, 18);
  // Rows are 160 apart and 146 high, so 14 remains between them; row 2 is placed at -238.
  line->rect().Place({0.5f, 1}, {0, -78 - (row - 1) * 160.0f}, {600, 146});
  auto* field = NameField(*line, "Name", "Player " + std::to_string(row));
  field->gameObject().rect().Place({0.5f, 1}, {0, -42}, {560, 70});
  (row == 1 ? controller->Threeplayer1Name : row == 2 ? controller->Threeplayer2Name : controller->Threeplayer3Name) =
      field;
  // The four columns stand 130 apart, at -195, -65, 65 and 195, which centres them on the row.
  for (int c = 0; c < 4; ++c) {
    const float x = -195 + c * 130.0f;
    auto* highlight = MakePanel(*line, "Token" + std::to_string(c + 1) + "BG", kHighlight, 14);
    highlight->rect().Place({0.5f, 0}, {x, 34}, {110, 56});
    // The highlight shares its place with the token button, so it must not take the taps meant for
    // that button.
    highlight->GetComponent<eng::Image>()->raycastTarget = false;
    highlight->GetComponent<eng::Image>()->SetEnabled(c == colour);
    // onSelectToken reads colour and row back from fixed positions in this name, such as
    // "T3Player2", so its layout and single digits must stay.
    auto* token = line->AddChild("T" + std::to_string(c + 1) + "Player" + std::to_string(row));
    token->AddComponent<eng::Image>("Dashboard/token_" + std::string(Controller::kColours[c]))->preserveAspect = true;
    token->AddComponent<eng::Button>();
    token->rect().Place({0.5f, 0}, {x, 34}, {96, 50});
    BindButton(*token, *controller, &Controller::onSelectToken);
  }
}

eng::GameObject* BuildThreePlayer(eng::GameObject& names, Controller* controller) {
  auto* panel = names.AddChild("ThreePlayer");
  panel->rect().Fill();
  // Scale 0 hides the panel while it stays active; ChooseCount brings it back with scale 1.
  panel->rect().SetScale(0);
  // Indexes into kColours, one per row and all different. The controller resets its own rows to
  // TokenRows{} in Awake, and the two must agree or the highlights would show the wrong colours.
  const int start[] = {0, 2, 3};  // blue, green, yellow
  for (int row = 1; row <= 3; ++row) AddColourRow(*panel, controller, row, start[row - 1]);
  return panel;
}

// Rows of a token picture and a name field; returns the fields in order.
void AddNameRows(eng::GameObject& panel, const char* const* colours, eng::Ref<eng::InputField>* const* fields,
                 int count, float top, float gap) {
  // Each new field is written through fields[i] into the Ref it points to. Both arrays need at
  // least `count` entries, and the default names start at "Player 1" on every call.
  for (int i = 0; i < count; ++i) {
    auto* row = MakePanel(panel, "Row" + std::to_string(i + 1), Theme::PanelRaised, 18);
    row->rect().Place({0.5f, 1}, {0, top - i * gap}, {600, 96});
    LobbyLook::AddSprite(*row, "Token", std::string("Dashboard/token_") + colours[i])
        ->rect()
        .Place({0, 0.5f}, {50, 0}, {70, 70});
    auto* field = NameField(*row, "Name", "Player " + std::to_string(i + 1));
    field->gameObject().rect().Place({0, 0.5f}, {340, 0}, {460, 76});
    *fields[i] = field;
  }
}

eng::GameObject* BuildFourPlayer(eng::GameObject& names, Controller* controller) {
  auto* panel = names.AddChild("FourPlayer");
  panel->rect().Fill();
  panel->rect().SetScale(0);
  // The order is the seat order: StoreNames puts field 1 at seat 0, field 2 at seat 1 and so on.
  const char* colours[] = {"blue", "red", "green", "yellow"};
  eng::Ref<eng::InputField>* fields[] = {&controller->Fourplayer1Name, &controller->Fourplayer2Name,
                                         &controller->Fourplayer3Name, &controller->Fourplayer4Name};
  AddNameRows(*panel, colours, fields, 4, -53, 120);
  return panel;
}

// All three name layouts are built in the same area, and the scale of each decides which one is
// seen.
void BuildSinglePlayers(eng::GameObject& screen, Controller* controller) {
  auto* sheet = LobbyLook::MakeSheet(screen, "SelectPlayerForSingleType", "Players", 1020);
  auto* counts = sheet->AddChild("PlayerSelection");
  counts->rect().Place({0.5f, 1}, {0, -200}, {620, 160});
  // The sprites show two players as chosen, matching the maxseat of 2 that Awake stores.
  const struct {
    const char* name;
    const char* action;
    const char* sprite;
  } tiles[] = {{"Two", LudoLobbyNames::kSelectTwo, "Dashboard/2P_enable"},
               {"Three", LudoLobbyNames::kSelectThree, "Dashboard/3P_disable"},
               {"Four", LudoLobbyNames::kSelectFour, "Dashboard/4P_disable"}};
  for (int i = 0; i < 3; ++i) {
    auto* tile = counts->AddChild(tiles[i].name);
    tile->AddComponent<eng::Image>(tiles[i].sprite)->preserveAspect = true;
    // Offsets are -205, 0 and 205, so tiles of 185 have 20 between them.
    tile->rect().Place({0.5f, 0.5f}, {(i - 1) * 205.0f, 0}, {185, 154});
    BindButton(*LobbyLook::AddHitArea(*tile, tiles[i].action), *controller, &Controller::onSelectButton);
  }
  auto* names = sheet->AddChild("PlayerNameSelection");
  names->rect().Fill(30, 300, 30, 190);
  BuildTwoPlayer(*names, controller);
  BuildThreePlayer(*names, controller);
  BuildFourPlayer(*names, controller);
  PlayButton(*sheet, controller);
}

// The fields are grouped by team here, not by seat; StoreNames puts them into seat order later.
void BuildTeamUp(eng::GameObject& screen, Controller* controller) {
  auto* sheet = LobbyLook::MakeSheet(screen, "SelectPlayerForTeamUp", "Team Up", 960);
  // Partners sit at opposite seats: the first two fields name one team, the last two the other.
  LobbyLook::AddCaption(*sheet, "Team 1", -130);
  const char* team1[] = {"blue", "green"};
  eng::Ref<eng::InputField>* fields1[] = {&controller->FirstPlayerName, &controller->SecondPlayerName};
  auto* first = sheet->AddChild("Team1");
  // The top inset moves the rows below their caption; the second team uses 460 for the same
  // reason.
  first->rect().Fill(0, 170, 0, 0);
  AddNameRows(*first, team1, fields1, 2, -53, 110);
  LobbyLook::AddCaption(*sheet, "Team 2", -420);
  const char* team2[] = {"red", "yellow"};
  eng::Ref<eng::InputField>* fields2[] = {&controller->ThirdPlayerName, &controller->FourPlayerName};
  auto* second = sheet->AddChild("Team2");
  second->rect().Fill(0, 460, 0, 0);
  // This call fills the two Refs and names the rows "Player 1" and "Player 2", so it must come
  // before the texts are replaced below.
  AddNameRows(*second, team2, fields2, 2, -53, 110);
  // The second team's defaults continue the numbering.
  controller->ThirdPlayerName.get()->text = "Player 3";
  controller->FourPlayerName.get()->text = "Player 4";
  PlayButton(*sheet, controller);
}

}  // namespace

// Returns the screen so that the caller can bind its back button, which is added here without a
// handler.
eng::GameObject* BuildLocalScreen(eng::GameObject& parent) {
  auto* screen = LobbyLook::MakeScreen(parent, LudoLobbyNames::kLocalScreen);
  // The builders need the controller, so it is added before the objects that its Awake looks up;
  // those lookups succeed when Awake runs after the builders.
  auto* controller = screen->AddComponent<Controller>();
  BuildSelectGame(*screen, controller);
  BuildSinglePlayers(*screen, controller);
  BuildTeamUp(*screen, controller);
  LobbyLook::AddBackToHome(*screen);
  return screen;
}
