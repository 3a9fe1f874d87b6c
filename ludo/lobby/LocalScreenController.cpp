/*
 * Runs the local set-up screen: button names become choices of mode, seat count and token colours,
 * which are shown and written to the shared GS object. Those choices go to GS as they are made,
 * while names stay in the input fields until Play collects them. Play settles the mode, lets
 * StoreNames assign names and seats, then loads the game scene after a delay. Awake must run
 * before the handlers, since it finds the images and panels they change. Without a GS object the
 * screen still changes its look, but nothing is stored.
 */
#include "ludo/lobby/LocalScreenController.h"

#include <algorithm>
#include <initializer_list>

#include "core/GS.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "ludo/lobby/Lookup.h"
#include "ludo/lobby/LudoGameManager.h"
#include "ludo/lobby/LudoLobbyNames.h"
#include "shell/kit/LobbyServices.h"
#include "shell/sound/SoundManager.h"

namespace {

using Lookup::At;
using Lookup::SetScale;

void SetSprite(const eng::Ref<eng::Image>& image, const char* sprite) {
  if (auto* i = image.get()) i->sprite = sprite;
}

// The colour is stored as a name such as "blue", not as an index into kColours.
void SetTokenColor(const char* colour) {
  if (auto* gs = GS::Inst) gs->userinfo.tokenColor = colour;
}

// A missing field gives an empty name.
std::string Text(const eng::Ref<eng::InputField>& field) {
  auto* f = field.get();
  return f ? f->text : "";
}

// The edited field may itself be in `to`; it is skipped so that its text is not set again while
// its own change is being handled.
void CopyText(eng::InputField* from, std::initializer_list<const eng::Ref<eng::InputField>*> to) {
  if (!from) return;
  for (auto* field : to)
    if (auto* f = field->get(); f && f != from) f->SetText(from->text);
}

// The background music: the audio source of the sound manager's parent object.
eng::AudioSource* Music() {
  auto* sounds = SoundManager::Inst;
  auto* parent = sounds ? sounds->gameObject().parent() : nullptr;
  return parent ? parent->GetComponent<eng::AudioSource>() : nullptr;
}

}  // namespace

// Finds the parts by the object names the screen builder gave them. The name fields are not looked
// up, because the builder stores them directly.
void LocalScreenController::Awake() {
  Inst = this;
  eng::GameObject* screen = &gameObject();
  singleMode = At<eng::Image>(screen, "SelectGame/CenterIcon/Single/SelectionButton");
  teamupMode = At<eng::Image>(screen, "SelectGame/CenterIcon/Teamup/SelectionButton");
  singleTypeSelection = screen->Find("SelectPlayerForSingleType");
  eng::GameObject* single = singleTypeSelection.get();
  selectTwoPlayer = At<eng::Image>(single, "PlayerSelection/Two");
  selectThreePlayer = At<eng::Image>(single, "PlayerSelection/Three");
  selectFourPlayer = At<eng::Image>(single, "PlayerSelection/Four");
  twoPlayerScreen = Lookup::Child(single, "PlayerNameSelection/Twoplayer");
  threePlayerScreen = Lookup::Child(single, "PlayerNameSelection/ThreePlayer");
  fourPlayerScreen = Lookup::Child(single, "PlayerNameSelection/FourPlayer");
  twoplayerFirst = At<eng::Image>(twoPlayerScreen.get(), "FirstSelection/SelectImage");
  twoPlayerSecond = At<eng::Image>(twoPlayerScreen.get(), "SecondSelection/SelectImage");
  player1 = Lookup::Child(threePlayerScreen.get(), "Player1");
  player2 = Lookup::Child(threePlayerScreen.get(), "Player2");
  player3 = Lookup::Child(threePlayerScreen.get(), "Player3");
  // Resets the colour rows to their defaults, with the token colour and seat count below, so that
  // nothing chosen on an earlier visit carries over.
  tokens = TokenRows{};
  SetTokenColor("blue");
  if (auto* gs = GS::Inst) gs->offlinedata.maxseat = 2;
}

void LocalScreenController::OnDestroy() {
  // Inst is cleared only while it still points here, so a newer controller that has replaced this
  // one stays registered.
  if (Inst == this) Inst = nullptr;
}

// Highlight names count from 1 and colours from 0, so colour 2 gives "Token3BG". `row` must be a
// valid index, as it is not checked.
std::string LocalScreenController::rowToken(int row) const {
  return "Token" + std::to_string(tokens.colour[row] + 1) + "BG";
}

// The click sounds for each call, even when the name matches no branch.
void LocalScreenController::onSelectButton(const std::string& btnName) {
  LobbyServices::Click();
  if (btnName == LudoLobbyNames::kSingle) {
    ChooseMode(ModeSelection::SINGLE);
  } else if (btnName == LudoLobbyNames::kTeamUp) {
    ChooseMode(ModeSelection::TEAMUP);
  } else if (btnName == LudoLobbyNames::kNextOnMode) {
    NextPanel();
  } else if (btnName == LudoLobbyNames::kSelectTwo) {
    ChooseCount(2);
  } else if (btnName == LudoLobbyNames::kSelectThree) {
    ChooseCount(3);
  } else if (btnName == LudoLobbyNames::kSelectFour) {
    ChooseCount(4);
    // The four-player rows have fixed colours with blue first, so a colour left from another
    // layout is replaced.
    SetTokenColor("blue");
  } else if (btnName == LudoLobbyNames::kLocalPlay) {
    Play();
  }
}

// Both marks are cleared before the chosen one is set, so the earlier mode need not be known.
void LocalScreenController::ChooseMode(ModeSelection chosen) {
  SetSprite(singleMode, "Dashboard/circle");
  SetSprite(teamupMode, "Dashboard/circle");
  SetSprite(chosen == ModeSelection::SINGLE ? singleMode : teamupMode, "Dashboard/selected");
  mode = chosen;
  GS* gs = GS::Inst;
  if (chosen == ModeSelection::TEAMUP) {
    // A team game always has four seats, whatever count was chosen for single play.
    if (gs) gs->offlinedata.maxseat = 4;
    SetTokenColor("blue");
  }
  if (gs) gs->offlineMode = chosen == ModeSelection::SINGLE ? GS::OfflineMode::Single : GS::OfflineMode::Teamup;
}

// Swaps the mode choice for the matching player panel. Without a lobby manager nothing changes.
void LocalScreenController::NextPanel() {
  auto* lobby = LudoGameManager::Inst;
  if (!lobby) return;
  SetScale(lobby->gameTypeSelection.get(), 0);
  // The panel is recorded in the manager as well as opened, so the manager knows which one is
  // showing.
  lobby->backToHomeSelection = mode == ModeSelection::SINGLE ? lobby->singleMode : lobby->teamUpMode;
  lobby->OpenPanelWithAnim(lobby->backToHomeSelection.get());
}

// Expects 2, 3 or 4; the selections below treat a value other than 2 or 3 as four players.
void LocalScreenController::ChooseCount(int seats) {
  if (auto* gs = GS::Inst) gs->offlinedata.maxseat = seats;
  SetSprite(selectTwoPlayer, "Dashboard/2P_disable");
  SetSprite(selectThreePlayer, "Dashboard/3P_disable");
  SetSprite(selectFourPlayer, "Dashboard/4P_disable");
  SetSprite(seats == 2 ? selectTwoPlayer : seats == 3 ? selectThreePlayer : selectFourPlayer,
            seats == 2 ? "Dashboard/2P_enable" : seats == 3 ? "Dashboard/3P__enable" : "Dashboard/4P_enable");
  // All three panels are hidden before one is shown, so two layouts cannot overlap.
  for (auto* panel : {twoPlayerScreen.get(), threePlayerScreen.get(), fourPlayerScreen.get()}) SetScale(panel, 0);
  SetScale((seats == 2 ? twoPlayerScreen : seats == 3 ? threePlayerScreen : fourPlayerScreen).get(), 1);
}

void LocalScreenController::onSelectTwoPlayerButtonScreen(const std::string& btnName) {
  LobbyServices::Click();
  const bool first = btnName == LudoLobbyNames::kFirstSelection;
  // An unknown name ends the call before either option has changed.
  if (!first && btnName != LudoLobbyNames::kSecondSelection) return;
  SetSprite(twoplayerFirst, "Dashboard/unselectedSingle");
  SetSprite(twoPlayerSecond, "Dashboard/unselectedSingle");
  SetSprite(first ? twoplayerFirst : twoPlayerSecond, "Dashboard/selectedSingle");
  ShowOption(Lookup::Child(twoPlayerScreen.get(), "FirstSelection"), first);
  ShowOption(Lookup::Child(twoPlayerScreen.get(), "SecondSelection"), !first);
  SetTokenColor(first ? "blue" : "red");
}

// Sets cover, token pictures and name fields together, so that one option looks active and
// editable and the other dimmed and locked.
void LocalScreenController::ShowOption(eng::GameObject* option, bool active) {
  if (!option) return;
  if (auto* cover = option->GetComponent<eng::Image>()) cover->SetEnabled(!active);
  const eng::Color tint{255, 255, 255, active ? static_cast<unsigned char>(255) : kInactiveAlpha};
  // Each option holds just two of these four players, and each player one of the two field names;
  // the rest are skipped.
  for (const char* player : {"Player1", "Player2", "Player3", "Player4"}) {
    eng::GameObject* object = option->Find(player);
    if (!object) continue;
    if (auto* image = At<eng::Image>(object, "image")) image->color = tint;
    for (const char* name : {"Player1Name", "Player2Name"}) {
      if (auto* field = At<eng::InputField>(object, name)) {
        field->textColor = tint;
        field->interactable = active;
      }
    }
  }
}

// Keeps the first player's name equal in both options, which lets StoreNames read Twoplayer1Name
// whichever option is chosen. setUserNameSecond does the same for the second player.
void LocalScreenController::setUserNameFirst(eng::InputField* inputField) {
  CopyText(inputField, {&Twoplayer1Name, &Twoplayer3Name});
}

void LocalScreenController::setUserNameSecond(eng::InputField* inputField) {
  CopyText(inputField, {&Twoplayer2Name, &Twoplayer4Name});
}

void LocalScreenController::onSelectToken(const std::string& tokenName) {
  LobbyServices::Click();
  // "T" + colour 1..4 + "Player" + row 1..3
  if (tokenName.size() != 9 || tokenName[0] != 'T' || tokenName.compare(2, 6, "Player") != 0) return;
  // For "T3Player2" this gives colour 2, and the next line gives row 1; both count from 0.
  const int colour = tokenName[1] - '1';
  const int row = tokenName[8] - '1';
  // Pick can change more than the tapped row, so the colours are copied first and every row that
  // differs is redrawn.
  const auto before = tokens.colour;
  // A refused pick leaves the highlights and the stored token colour as they were.
  if (!tokens.Pick(row, colour)) return;
  eng::GameObject* rows[TokenRows::kRows] = {player1.get(), player2.get(), player3.get()};
  for (int r = 0; r < TokenRows::kRows; ++r)
    if (tokens.colour[r] != before[r] || r == row) ShowRow(rows[r], tokens.colour[r]);
  // The stored token colour follows row 1, so it also needs updating when a pick in another row
  // changes row 1.
  if (tokens.colour[0] != before[0] || row == 0) SetTokenColor(kColours[tokens.colour[0]]);
}

// Sets all four highlights, so the previous colour is switched off without having to be
// remembered.
void LocalScreenController::ShowRow(eng::GameObject* row, int colour) {
  for (int c = 0; c < 4; ++c)
    if (auto* highlight = At<eng::Image>(row, "Token" + std::to_string(c + 1) + "BG"))
      highlight->SetEnabled(c == colour);
}

void LocalScreenController::Play() {
  if (auto* music = Music()) music->volume = kMusicVolume;
  // Opened before the delayed load, so the overlay covers the wait.
  LobbyServices::OpenOverlay();
  // The game is played as this screen shows it, not as an earlier game was.
  if (auto* gs = GS::Inst)
    gs->offlineMode = mode == ModeSelection::SINGLE ? GS::OfflineMode::Single : GS::OfflineMode::Teamup;
  // StoreNames branches on gs->offlineMode, so the mode has to be set before this call.
  StoreNames();
  if (auto* gs = GS::Inst) gs->gameType = GS::GameType::OFFLINELOCAL;
  Invoke("LoadScene", kSceneDelay, [] { eng::Engine::Get().scenes().LoadScene(SceneNames::LudoPlay); });
}

// Team play is tested first and ignores maxseat. In single play maxseat picks the layout to read,
// and a count other than 2, 3 or 4 stores nothing.
void LocalScreenController::StoreNames() {
  GS* gs = GS::Inst;
  if (!gs) return;
  auto& names = gs->offlinedata;
  if (gs->offlineMode == GS::OfflineMode::Teamup) {
    // Seats 0 and 2 are partners: the first two fields name them.
    names.FirstplayerName = Text(FirstPlayerName);
    // The third field is the first player of the other team, so it goes to seat 1, between the
    // partners at seats 0 and 2.
    names.TwoplayerName = Text(ThirdPlayerName);
    names.ThreeplayerName = Text(SecondPlayerName);
    names.FourplayerName = Text(FourPlayerName);
    names.seats = {0, 1, 2, 3};
  } else if (names.maxseat == 2) {
    names.FirstplayerName = Text(Twoplayer1Name);
    names.TwoplayerName = Text(Twoplayer2Name);
    // Two players sit opposite each other, at seats 0 and 2, while their names fill the first two
    // name members in order.
    names.seats = {0, 2};
  } else if (names.maxseat == 3) {
    StoreThreeSeats(names);
  } else if (names.maxseat == 4) {
    names.FirstplayerName = Text(Fourplayer1Name);
    names.TwoplayerName = Text(Fourplayer2Name);
    names.ThreeplayerName = Text(Fourplayer3Name);
    names.FourplayerName = Text(Fourplayer4Name);
    names.seats = {0, 1, 2, 3};
  }
}

void LocalScreenController::StoreThreeSeats(GS::OfflineData& names) const {
  // The board turns to row 1's colour and each colour has its seat around it, so each player
  // sits at the seat of the colour picked in their row, and is named there.
  std::string* bySeat[4] = {&names.FirstplayerName, &names.TwoplayerName, &names.ThreeplayerName,
                            &names.FourplayerName};
  const eng::Ref<eng::InputField>* fields[TokenRows::kRows] = {&Threeplayer1Name, &Threeplayer2Name,
                                                               &Threeplayer3Name};
  // Seats of an earlier game are dropped first, because the loop appends.
  names.seats.clear();
  for (int row = 0; row < TokenRows::kRows; ++row) {
    // Adding 4 keeps the remainder from going negative and indexing before bySeat. With colours 2,
    // 0 and 3 the seats are 0, (0 - 2 + 4) % 4 = 2 and (3 - 2 + 4) % 4 = 1. The colours must
    // differ, or two names would land on one seat.
    const int seat = (tokens.colour[row] - tokens.colour[0] + 4) % 4;
    *bySeat[seat] = Text(*fields[row]);
    names.seats.push_back(seat);
  }
  // Rows can yield seats out of order, such as 0, 2, 1, so the list is sorted to run around the
  // board; the names are already tied to their seats and are not affected.
  std::sort(names.seats.begin(), names.seats.end());
}
