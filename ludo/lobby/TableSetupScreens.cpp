/*
 * Lays out the two set-up sheets from shared blocks for the player count, the colour and the Play
 * button. Each builder adds its controller before the blocks, because the buttons are bound to
 * that controller while the sheet is built. The count and colour choices share one handler,
 * onSelectButton, whereas Play and the fee buttons have their own.
 */
#include "ludo/lobby/TableSetupScreens.h"

#include "engine/scene/GameObject.h"
#include "ludo/lobby/ColourChoice.h"
#include "ludo/lobby/ComputerScreenController.h"
#include "ludo/lobby/LobbyLook.h"
#include "ludo/lobby/LudoLobbyNames.h"
#include "ludo/lobby/OnlineController.h"
#include "shell/kit/PopupKit.h"

namespace {


// "PlayerSelection" with "TwoPlayer" and "FourPlayer", two chosen; both bound to `method`.
template <class C>
void AddCountChoices(eng::GameObject& sheet, C* controller, float y) {
  LobbyLook::AddCaption(sheet, "Players", y + 60);
  auto* row = sheet.AddChild("PlayerSelection");
  row->rect().Place({0.5f, 1}, {0, y - 20}, {600, 90});
  auto* two = LobbyLook::AddChoice(*row, "TwoPlayer", "SelectBtn", kRadioOn, LudoLobbyNames::kTwoPlayer, "2 Players");
  // Buttons 290 wide centred at -152 and 152 span -297 to -7 and 7 to 297, leaving a gap of 14
  // inside the 600-wide row.
  two->rect().Place({0.5f, 0.5f}, {-152, 0}, {290, 90});
  auto* four =
      LobbyLook::AddChoice(*row, "FourPlayer", "SelectBtn", kRadioOff, LudoLobbyNames::kFourPlayer, "4 Players");
  four->rect().Place({0.5f, 0.5f}, {152, 0}, {290, 90});
  // The lookup is by the name just passed to AddChoice; the two must stay the same, since the
  // result is dereferenced.
  BindButton(*two->Find(LudoLobbyNames::kTwoPlayer), *controller, &C::onSelectButton);
  BindButton(*four->Find(LudoLobbyNames::kFourPlayer), *controller, &C::onSelectButton);
}

template <class C>
void AddColours(eng::GameObject& sheet, C* controller, float y) {
  LobbyLook::AddCaption(sheet, "Your colour", y + 60);
  LobbyLook::BindColourChoices(LobbyLook::AddColourChoices(sheet, y - 40), controller, &C::onSelectButton);
}

// Anchored to the sheet's foot, so it fits both sheet heights. The button is returned unbound
// because each controller has its own Play handler.
eng::GameObject* AddPlay(eng::GameObject& sheet) {
  auto* play = MakeButton(sheet, "PlayButton", "Play", ButtonStyle::Primary);
  play->rect().Place({0.5f, 0}, {0, 70}, {420, Theme::ButtonHeight});
  return play;
}

}  // namespace

eng::GameObject* BuildOnlineScreen(eng::GameObject& parent) {
  auto* screen = LobbyLook::MakeScreen(parent, LudoLobbyNames::kOnlineScreen);
  auto* controller = screen->AddComponent<OnlineController>();
  auto* sheet = LobbyLook::MakeSheet(*screen, PopupKit::kBox, "Play Online", 920);
  AddCountChoices(*sheet, controller, -200);
  AddColours(*sheet, controller, -390);
  LobbyLook::AddCaption(*sheet, "Entry fee", -540);
  auto* fees = LobbyLook::AddFeeStepper(*sheet, "GameSelection", -650);
  OnTap(*fees->Find("PlusBtn"), *controller, &OnlineController::onClickPlusBtn);
  OnTap(*fees->Find("MinusBtn"), *controller, &OnlineController::onClickMinusBtn);
  OnTap(*AddPlay(*sheet), *controller, &OnlineController::onclickPlayNowBtn);
  LobbyLook::AddBackToHome(*screen);
  return screen;
}

eng::GameObject* BuildComputerScreen(eng::GameObject& parent) {
  auto* screen = LobbyLook::MakeScreen(parent, LudoLobbyNames::kComputerScreen);
  auto* controller = screen->AddComponent<ComputerScreenController>();
  // 200 shorter than the online sheet, which needs that room for the fee stepper; the shared
  // blocks keep the same offsets.
  auto* sheet = LobbyLook::MakeSheet(*screen, PopupKit::kBox, "Play vs Computer", 720);
  AddCountChoices(*sheet, controller, -200);
  AddColours(*sheet, controller, -390);
  OnTap(*AddPlay(*sheet), *controller, &ComputerScreenController::onclickPlayNowBtn);
  LobbyLook::AddBackToHome(*screen);
  return screen;
}
