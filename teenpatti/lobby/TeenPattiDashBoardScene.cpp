/*
 * Builds the lobby's whole object tree in code and wires it to its controllers. The
 * TeenPattiGameManager is created first, because the header, the two choices and the popups bind
 * their buttons to it and store their widgets in its fields. Popups are built at scale 0 and stay
 * in the tree, to be shown later by the controllers. Object names matter as much as the layout:
 * the lobby finds its shared popups by name, rows find their texts by name, and the button
 * handlers branch on names.
 */
#include "teenpatti/lobby/TeenPattiDashBoardScene.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/kit/PopupKit.h"
#include "shell/list/ScrollList.h"
#include "shell/look/ButtonBinding.h"
#include "shell/look/Widgets.h"
#include "shell/picture/IMGLoader.h"
#include "shell/stats/StatisticsPopup.h"
#include "teenpatti/TeenPattiLook.h"
#include "teenpatti/lobby/PlayNowController.h"
#include "teenpatti/lobby/PlaynowCell.h"
#include "teenpatti/lobby/SelectVariationsController.h"
#include "teenpatti/lobby/TeenPattiGameManager.h"
#include "teenpatti/lobby/TeenPattiLobbyNames.h"
#include "teenpatti/lobby/VariationController.h"
#include "teenpatti/lobby/VariationsCell.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec2;

constexpr Color kGold = TeenPattiLook::Gold;
constexpr Color kDeep = TeenPattiLook::Deep;
constexpr Color kPlate = TeenPattiLook::Plate;

GameObject* Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 size,
                    float rotation = 0) {
  auto* object = TeenPattiLook::Picture(parent, name, sprite, position, size);
  object->rect().rotation = rotation;
  return object;
}

// Places a label by anchor, position and box in one call. Wrapping is off, so a long name or
// amount stays on one line instead of breaking into a second.
eng::Text* Text(GameObject& parent, const std::string& name, const std::string& text, int size, Color color,
                Vec2 anchor, Vec2 position, Vec2 box, eng::Align align = eng::Align::Center) {
  auto* object = MakeLabel(parent, name, text, size, color, align);
  object->rect().Place(anchor, position, box);
  auto* label = object->GetComponent<eng::Text>();
  label->wrap = false;
  return label;
}

// Builds the top bar and stores its texts and picture in the lobby's fields. They are created
// empty here; TeenPattiGameManager::Start fills them, so a text that is not stored in its field
// would stay blank.
void Header(GameObject& root, TeenPattiGameManager& lobby) {
  auto* header = MakePanel(root, "Header", kPlate, 0);
  // The anchors span the parent's full width, so a width of 0 in sizeDelta means "no wider than
  // the parent". With the pivot on the top edge, the bar hangs 96 units down from the top.
  header->rect().anchorMin = {0, 1};
  header->rect().anchorMax = {1, 1};
  header->rect().pivot = {0.5f, 1};
  header->rect().sizeDelta = {0, 96};
  auto bind = [&lobby](GameObject* button) { BindButton(*button, lobby, &TeenPattiGameManager::onClickButtons); };
  auto* back = MakeButton(*header, TeenPattiLobbyNames::kExit, "<", ButtonStyle::Neutral);
  back->rect().Place({0, 0.5f}, {56, 0}, {72, 64});
  bind(back);
  auto* frame = Picture(*header, "ProfileFrame", "TeenPatti/seat_frame", {0, 0}, {76, 76});
  // Picture has already placed the frame. Moving the anchors to the left middle changes what the
  // position is measured from, so anchoredPosition is set again after them.
  frame->rect().anchorMin = frame->rect().anchorMax = {0, 0.5f};
  frame->rect().anchoredPosition = {150, 0};
  auto* picture = Picture(*frame, "Picture", "Dashboard/avatar", {0, 0}, {60, 60});
  lobby.profilePic = picture->AddComponent<IMGLoader>();
  lobby.userName = Text(*header, "userName", "", 28, Theme::Text, {0, 0.5f}, {370, 14}, {300, 36}, eng::Align::Left);
  lobby.userName.get()->bold = true;
  Text(*header, "WinCaption", "Winnings", 18, Theme::TextMuted, {0, 0.5f}, {370, -20}, {300, 26}, eng::Align::Left);
  lobby.WinAMount = Text(*header, "WinAMount", "", 20, kGold, {0, 0.5f}, {470, -20}, {200, 26}, eng::Align::Left);

  auto* chips = MakePanel(*header, "Chips", Color{40, 30, 50, 255}, 24);
  chips->rect().Place({1, 0.5f}, {-390, 0}, {250, 54});
  Picture(*chips, "Coin", "Dashboard/coin", {-95, 0}, {38, 38});
  lobby.userChips = Text(*chips, "userChips", "", 28, kGold, {0.5f, 0.5f}, {18, 0}, {190, 48});
  lobby.userChips.get()->bold = true;
  auto* stats = MakeButton(*header, PopupKit::kStatistics, "Statistics", ButtonStyle::Secondary);
  stats->rect().Place({1, 0.5f}, {-130, 0}, {220, 64});
  bind(stats);
}

// A big choice of the lobby: a fan of cards over a coloured card.
void Choice(GameObject& root, const char* action, const char* title, const char* blurb, Color color, float x,
            const char* cards[3], TeenPattiGameManager& lobby) {
  // The action becomes the button's object name and reaches onClickButtons as btnName, while the
  // title is only what the player reads.
  auto* button = MakeButton(root, action, title);
  button->GetComponent<eng::Image>()->color = color;
  button->GetComponent<eng::Image>()->cornerRadius = 28;
  button->rect().Place({0.5f, 0.5f}, {x, -40}, {420, 440});
  // Relies on MakeButton naming its caption child "Label"; the result is used without a null
  // check.
  auto* label = button->Find("Label");
  label->rect().Place({0.5f, 0}, {0, 110}, {400, 60});
  label->GetComponent<eng::Text>()->fontSize = 44;
  auto* sub = MakeLabel(*button, "Blurb", blurb, 22, Theme::Text);
  sub->rect().Place({0.5f, 0}, {0, 60}, {380, 40});
  // Fans three cards out around the middle: x is -70, 0 and 70, y is 80, 92 and 80, so the middle
  // card stands 12 units higher and upright. The cards parameter is really a plain pointer, so the
  // caller must pass at least three sprite names.
  const float angles[] = {-16, 0, 16};
  for (int i = 0; i < 3; ++i)
    Picture(*button, std::string("Card") + std::to_string(i), cards[i], {(i - 1) * 70.0f, 80 + (i == 1 ? 12.0f : 0.0f)},
            {108, 151}, angles[i]);
  BindButton(*button, lobby, &TeenPattiGameManager::onClickButtons);
}

// The inner panel of a popup, under the name the kit uses for it. It starts at scale 0 like the
// popup around it, so both have to be scaled up before anything is seen. The heading is 120 units
// narrower than the box: a width of 900 leaves it 780.
GameObject* Box(GameObject& popup, Vec2 size, const std::string& title) {
  auto* box = MakePanel(popup, PopupKit::kBox, Theme::Panel, 24);
  box->rect().Place({0.5f, 0.5f}, {0, 0}, size);
  box->rect().SetScale(0);
  auto* heading = MakeLabel(*box, "Title", title, 34, kGold);
  heading->GetComponent<eng::Text>()->bold = true;
  heading->rect().Place({0.5f, 1}, {0, -40}, {size.x - 120, 50});
  return box;
}

// A backdrop hidden by scale, not by SetActive(false). Whoever shows it must bring the scale back
// up.
GameObject* Popup(GameObject& root, const std::string& name) {
  auto* popup = MakeBackdrop(root, name);
  popup->rect().SetScale(0);
  return popup;
}

// The columns of a list: number, (variation,) boot, pot limit and seats.
struct Column {
  // Also the name of the text object in each row. TableRowCell::Awake looks the texts up by it, so
  // a name changed here alone leaves that text unfilled.
  const char* name;
  const char* caption;
  float x;
};
constexpr Column kPlainColumns[] = {
    {"seriesNo", "No.", -330}, {"tableAmount", "Boot", -170}, {"stake", "Pot limit", 0}, {"maxPlayers", "Players", 160}};
// The same fields as the plain list plus modeName, with the others moved closer together to make
// room for it.
constexpr Column kVariationColumns[] = {{"seriesNo", "No.", -350},       {"modeName", "Variation", -215},
                                        {"tableAmount", "Boot", -80},    {"stake", "Pot limit", 60},
                                        {"maxPlayers", "Players", 185}};

// Builds the row that a list panel copies for each table. It is inactive and hangs under the
// popup, not in the scrolled content, so it never counts as a row itself. The cell component comes
// last, when the texts and the play button that its Awake searches for already exist.
template <class Cell>
Cell* RowTemplate(GameObject& parent, const char* name, const std::vector<Column>& columns) {
  auto* row = MakePanel(parent, name, Theme::PanelRaised, 16);
  row->rect().sizeDelta = {0, 76};
  row->SetActive(false);
  for (const auto& column : columns) {
    const bool boot = std::string(column.name) == "tableAmount";
    auto* text = Text(*row, column.name, "", 26, boot ? kGold : Theme::Text, {0.5f, 0.5f}, {column.x, 0}, {140, 40});
    text->bold = boot;
  }
  auto* play = MakeButton(*row, TableRowCell::kPlay, "PLAY", ButtonStyle::Primary);
  play->rect().Place({1, 0.5f}, {-90, 0}, {150, 58});
  return row->AddComponent<Cell>();
}

// Builds one complete table list: popup, box, close button, captions, scroll list and row
// template. Panel must have the fields of TableListPanel and an onCloseLosdBtn of its own, since
// each list closes differently; Cell must name its template in kTemplate.
template <class Panel, class Cell>
Panel* ListPanel(GameObject& root, const char* name, const char* title, const char* closeName,
                 const std::vector<Column>& columns) {
  auto* popup = Popup(root, name);
  auto* box = Box(*popup, {900, 600}, title);
  auto* panel = popup->AddComponent<Panel>();
  auto* close = MakeButton(*box, closeName, "X", ButtonStyle::Danger);
  close->rect().Place({1, 1}, {-46, -40}, {60, 60});
  OnTap(*close, *panel, &Panel::onCloseLosdBtn);
  // Captions and row texts use the same x, each measured from the middle of its parent, so a
  // caption stands over its column only while the list is centred in the box.
  for (const auto& column : columns)
    Text(*box, std::string("Caption-") + column.name, column.caption, 22, Theme::TextMuted, {0.5f, 1}, {column.x, -100},
         {140, 30});
  auto list = ScrollList::Make(*box, "Tables", eng::LayoutGroup::Kind::Vertical, 10);
  list.object->rect().Fill(30, 125, 30, 30);
  panel->scrollView = list.scroll;
  panel->ListParentTranscation = list.content;
  panel->cellTemplate = RowTemplate<Cell>(*popup, Cell::kTemplate, columns);
  return panel;
}

// Returns the alert's OK button, for the caller to bind.
GameObject* Alert(GameObject& root, const char* name, const char* okName, const char* title, eng::Text** text) {
  auto* popup = Popup(root, name);
  auto* box = Box(*popup, {560, 300}, title);
  auto* message = MakeLabel(*box, "text", "", 26, Theme::Text);
  message->rect().Fill(30, 90, 30, 110);
  // Optional: the error alert passes null, because the lobby finds its message by the child name
  // "text" when an error arrives. That name must therefore stay.
  if (text) *text = message->GetComponent<eng::Text>();
  auto* ok = MakeButton(*box, okName, "OK", ButtonStyle::Primary);
  ok->rect().Place({0.5f, 0}, {0, 60}, {200, 70});
  return ok;
}

}  // namespace

void BuildTeenPattiDashBoard(GameObject& root) {
  auto* bg = MakeBackground(root, kDeep);
  auto* felt = Picture(*bg, "Felt", "TeenPatti/table", {0, -30}, {1280, 720});
  // Lets the table picture stretch to the full 1280 by 720; the reduced alpha then lets the deep
  // background colour show through.
  felt->GetComponent<eng::Image>()->preserveAspect = false;
  felt->alpha = 0.55f;

  auto* lobby = root.AddChild("TeenPattiGameManager")->AddComponent<TeenPattiGameManager>();
  Header(root, *lobby);
  const char* plain[3] = {"TeenPatti/Images/spade-1", "TeenPatti/Images/heart-13", "TeenPatti/Images/club-12"};
  const char* wild[3] = {"TeenPatti/Images/diamond-7", "TeenPatti/Images/spade-7", "TeenPatti/Images/heart-7"};
  Choice(root, TeenPattiLobbyNames::kPlayNow, "Play Now", "Join a table in one tap", Color{150, 36, 56, 255}, -240, plain, *lobby);
  Choice(root, TeenPattiLobbyNames::kVariations, "Variations", "Joker, Revolving or Muflis", Color{92, 54, 170, 255}, 240, wild, *lobby);

  auto* chooser = Popup(root, TeenPattiLobbyNames::kChooser);
  auto* chooserBox = Box(*chooser, {760, 360}, "Choose a variation");
  auto* select = chooser->AddComponent<SelectVariationsController>();
  lobby->variationsPanel = chooser;
  // Each pair is the object name, which the chooser's handler receives, and the caption. The two
  // can differ, as in "revolving" and "Revolving", so a caption can be reworded without touching
  // the handler.
  const char* kinds[][2] = {{TeenPattiLobbyNames::kJoker, "Joker"}, {TeenPattiLobbyNames::kRevolving, "Revolving"}, {TeenPattiLobbyNames::kMuflis, "Muflis"}};
  for (int i = 0; i < 3; ++i) {
    auto* button = MakeButton(*chooserBox, kinds[i][0], kinds[i][1], i == 1 ? ButtonStyle::Secondary : ButtonStyle::Primary);
    button->rect().Place({0.5f, 0.5f}, {(i - 1) * 240.0f, -20}, {210, 110});
    BindButton(*button, *select, &SelectVariationsController::onClickButtons);
  }
  auto* closeChooser = MakeButton(*chooserBox, "CloseVariations", "X", ButtonStyle::Danger);
  closeChooser->rect().Place({1, 1}, {-46, -40}, {60, 60});
  OnTap(*closeChooser, *select, &SelectVariationsController::onCloseBtn);

  ListPanel<PlayNowController, PlaynowCell>(root, "PlayNowList", "Play Now tables", "ClosePlayNow",
                                               {std::begin(kPlainColumns), std::end(kPlainColumns)});
  ListPanel<VariationController, VariationsCell>(root, "VariationList", "Variation tables", "CloseVariationList",
                                                 {std::begin(kVariationColumns), std::end(kVariationColumns)});

  auto* stats = root.AddChild(PopupKit::kStatisticsScreen);
  stats->rect().Fill();
  stats->rect().SetScale(0);
  // Renamed to the kit's box name, so that the lobby's Awake can take this screen's box in the
  // same way as that of the other popups.
  BuildStatisticsPopup(*stats)->SetName(PopupKit::kBox);

  // Alert fills this while the next statement runs, so it is read only after that. Alert returns
  // the OK button, which is why the popup itself is then fetched by name.
  eng::Text* joinText = nullptr;
  OnTap(*Alert(root, TeenPattiLobbyNames::kJoinAlert, "OkAlert", "Cannot join", &joinText), *lobby,
        &TeenPattiGameManager::onClickOkayALert);
  lobby->AlertPopup = root.Find(TeenPattiLobbyNames::kJoinAlert);
  lobby->alertText = joinText;
  OnTap(*Alert(root, PopupKit::kAlertPopup, "OkAlertPopup", "Error", nullptr), *lobby,
        &TeenPattiGameManager::onClickOkayAlertPopup);
  eng::Text* chipsText = nullptr;
  // Unlike the other two alerts, this OK goes through onClickButtons and is told apart by its
  // name, kChipsOk. The message is fixed and set once here, as the event that opens the popup only
  // shows it.
  BindButton(*Alert(root, PopupKit::kChipsPopup, TeenPattiLobbyNames::kChipsOk, "Not enough chips", &chipsText), *lobby,
             &TeenPattiGameManager::onClickButtons);
  chipsText->text = "You do not have enough chips for this table.";

  auto* exit = Popup(root, PopupKit::kExitPopup);
  auto* exitBox = Box(*exit, {560, 280}, "Leave Teen Patti?");
  // Both answers go to the same handler as the lobby's other buttons, where PopupKit::AnswerExit
  // gets to look at the name first.
  auto bind = [lobby](GameObject* button) { BindButton(*button, *lobby, &TeenPattiGameManager::onClickButtons); };
  auto* yes = MakeButton(*exitBox, PopupKit::kExitYes, "LEAVE", ButtonStyle::Danger);
  yes->rect().Place({0.5f, 0}, {-130, 64}, {220, 76});
  bind(yes);
  auto* no = MakeButton(*exitBox, PopupKit::kExitNo, "STAY", ButtonStyle::Neutral);
  no->rect().Place({0.5f, 0}, {130, 64}, {220, 76});
  bind(no);
}
