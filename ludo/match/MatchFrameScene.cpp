#include "ludo/match/MatchFrameScene.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "ludo/match/ChatScreenController.h"
#include "ludo/match/LudoEmojiController.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/Players.h"
#include "shell/list/ScrollList.h"
#include "shell/look/Theme.h"
#include "shell/look/Widgets.h"

namespace {

// Popups draw above the tokens, which have orders of their own.
constexpr int kPopupOrder = 200;
// From the canvas's foot, the top of the own seat panel (P1, P4): the chat list and the emoji
// picker stay above it, so the own dice is never covered while the turn clock runs.
constexpr float kOwnPanelTop = 270;
// From the canvas's top, the foot of the bar with the Exit button and the title.
constexpr float kTopBar = 110;
// The chat list's panel, from the top of the portrait canvas: below the other seats' panels.
constexpr float kPopupTop = 280;
constexpr float kChatHeight = 1280 - kPopupTop - kOwnPanelTop - 10;

using eng::GameObject;

// The dimmed ground of a popup, over all but the top bar, whose Exit stays in reach, and the
// own seat panels' row.
void AddShade(GameObject& popup) {
  auto* shade = popup.AddChild("Shade");
  shade->rect().Fill(0, kTopBar, 0, kOwnPanelTop);
  shade->AddComponent<eng::Image>(Theme::Backdrop);
}

// The exit, result and chat buttons share onClickButtons, which gets the action string bound here.
// The reference is tested at the tap in case the GameManager is gone.
void BindToFrame(GameObject& button, GameManager& gm, const std::string& action) {
  eng::Ref<GameManager> ref(&gm);
  BindAction(button, [ref, action](const std::string&) {
    if (auto* g = ref.get()) g->onClickButtons(action);
  });
}

// A dimmed full-screen layer with a box "BG" in its middle, hidden at scale 0.
GameObject* MakeScreen(GameObject& root, const std::string& name, eng::Vec2 size, eng::Color colour) {
  auto* screen = MakeBackdrop(root, name);
  screen->rect().SetScale(0);
  screen->sortingOrder = kPopupOrder;
  auto* bg = MakePanel(*screen, "BG", colour, 28);
  bg->rect().Place({0.5f, 0.5f}, {}, size);
  return screen;
}

void BuildExit(GameObject& root, GameManager& gm) {
  auto* exit = MakeButton(root, "exit", "Exit", ButtonStyle::Danger);
  exit->rect().Place({0, 1}, {90, -60}, {140, 70});
  BindToFrame(*exit, gm, "exit");

  auto* popup = MakeScreen(root, "ExitToLobby", {600, 380}, Theme::Panel);
  // Above every other popup: a chat list the server opened unasked never hides the way out.
  popup->sortingOrder = kPopupOrder + 1;
  auto* bg = popup->Find("BG");
  bg->rect().SetScale(0);
  auto* title = MakeLabel(*bg, "Title", "Leave the game?", Theme::HeadingSize, Theme::Text);
  title->rect().Place({0.5f, 1}, {0, -70}, {540, 60});
  auto* text = MakeLabel(*bg, "Message", "Your game at this table ends.", Theme::BodySize, Theme::TextMuted);
  text->rect().Place({0.5f, 0.5f}, {0, 20}, {540, 60});
  // Stay on the left and Leave on the right, as in the lobby's exit popup.
  auto* no = MakeButton(*bg, "exitNo", "Stay", ButtonStyle::Primary);
  no->rect().Place({0.5f, 0}, {-140, 80}, {240, Theme::ButtonHeight});
  BindToFrame(*no, gm, "exitNo");
  auto* yes = MakeButton(*bg, "exitYes", "Leave", ButtonStyle::Danger);
  yes->rect().Place({0.5f, 0}, {140, 80}, {240, Theme::ButtonHeight});
  BindToFrame(*yes, gm, "exitYes");
  gm.exitPopUp = popup;
  gm.exitPopUpBG = bg;
}

// One layout serves both results: win picks the art, colours and title, adds the rank and coin
// rows, and decides which fields of gm are set.
void BuildResult(GameObject& root, GameManager& gm, bool win) {
  auto* screen = MakeScreen(root, win ? "WinningScreen" : "LoseScreen", {620, 700},
                            win ? eng::Color{46, 40, 96, 255} : eng::Color{60, 36, 52, 255});
  auto* bg = screen->Find("BG");
  auto* art = bg->AddChild("Art");
  art->AddComponent<eng::Image>(win ? "Play/trophy" : "Play/lose_face")->raycastTarget = false;
  art->rect().Place({0.5f, 1}, {0, -170}, {240, 240});
  auto* title = MakeLabel(*bg, "Title", win ? "You won!" : "Better luck next time", Theme::HeadingSize,
                          win ? Theme::Accent : Theme::Text);
  title->GetComponent<eng::Text>()->bold = true;
  title->rect().Place({0.5f, 0.5f}, {0, 20}, {560, 60});
  auto* lobby = MakeButton(*bg, "exitYes", "Back to lobby", ButtonStyle::Primary);
  lobby->rect().Place({0.5f, 0}, {0, 80}, {360, Theme::ButtonHeight});
  // Sends the same action as Leave in the exit popup, so onClickButtons cannot tell the two apart
  // by it.
  BindToFrame(*lobby, gm, "exitYes");
  if (win) {
    // Empty until a text is written through gm.winRank; the amount below works alike through
    // gm.winChips.
    auto* rank = MakeLabel(*bg, "rank", "", Theme::HeadingSize, Theme::Text);
    rank->rect().Place({0.5f, 0.5f}, {0, -50}, {560, 60});
    auto* coins = bg->AddChild("Coins");
    coins->rect().Place({0.5f, 0.5f}, {0, -120}, {560, 60});
    auto* coin = coins->AddChild("Coin");
    coin->AddComponent<eng::Image>("Dashboard/coin")->raycastTarget = false;
    coin->rect().Place({0, 0.5f}, {40, 0}, {48, 48});
    auto* amount = MakeLabel(*coins, "Amount", "", Theme::BodySize, Theme::Accent);
    amount->rect().Fill(80, 0, 0, 0);
    gm.Winner = screen;
    gm.WinnerBG = bg;
    gm.winRank = rank->GetComponent<eng::Text>();
    // Child 1 is Amount, because Coin was added first; another child before it would break this.
    gm.winChips = coins->GetChild(1)->GetComponent<eng::Text>();
  } else {
    gm.Lose = screen;
    gm.LoseBG = bg;
  }
}

void BuildChat(GameObject& root, GameManager& gm, Players& own) {
  if (auto* option = own.gameObject().Find("BG/ChatOption")) {
    // Beneath the own panel, with the emoji button beside it.
    option->rect().Place({0.5f, 0.5f}, {-70, -118}, {150, 64});
    option->rect().SetScale(1);
    if (auto* label = option->Find("Label")) label->GetComponent<eng::Text>()->text = "Chat";
    BindToFrame(*option, gm, "chat");
  }
  auto* chat = root.AddChild("ChatScreen");
  chat->rect().Fill();
  chat->rect().SetScale(0);
  chat->sortingOrder = kPopupOrder;
  AddShade(*chat);
  auto* bg = MakePanel(*chat, "BG", Theme::Panel, 28);
  bg->rect().Place({0.5f, 1}, {0, -kPopupTop - kChatHeight / 2}, {600, kChatHeight});
  auto* title = MakeLabel(*bg, "Title", "Quick chat", Theme::HeadingSize, Theme::Text);
  title->rect().Place({0.5f, 1}, {0, -45}, {540, 60});
  auto list = ScrollList::Make(*bg, "Messages", eng::LayoutGroup::Kind::Vertical, 8);
  list.object->rect().Fill(30, 90, 30, 110);
  // On the panel's foot, above the own seat panel, whose dice stays in view.
  auto* back = MakeButton(*chat, "BackToPlay", "Back", ButtonStyle::Neutral);
  back->rect().Place({0.5f, 1}, {0, -kPopupTop - kChatHeight + 60}, {240, Theme::ButtonHeight});
  auto* controller = chat->AddComponent<ChatScreenController>();
  controller->Chatparent = list.content;
  eng::Ref<ChatScreenController> ref(controller);
  BindAction(*back, [ref](const std::string&) {
    if (auto* c = ref.get()) c->onClickBackBtn();
  });
}

GameObject* BuildEmoji(GameObject& root, GameManager& gm, Players& own) {
  auto* picker = root.AddChild("EmojiPicker");
  // Just above the own seat panel, over the board's lower half: the own dice stays in view.
  picker->rect().Place({0.5f, 0}, {0, kOwnPanelTop + 10 + 150}, {640, 300});
  picker->rect().SetScale(0);
  picker->sortingOrder = kPopupOrder;
  auto list = ScrollList::Make(*picker, "Scroll", eng::LayoutGroup::Kind::Grid, 8);
  list.object->rect().Fill(16, 16, 16, 16);
  list.layout->cellSize = {92, 92};
  list.layout->stretchChildren = false;
  auto* back = picker->AddComponent<eng::Image>(Theme::PanelRaised);
  back->cornerRadius = 24;
  auto* controller = picker->AddComponent<LudoEmojiController>();
  controller->screen = &gm;
  auto* button = MakeButton(own.gameObject(), "Emoji", "Emoji", ButtonStyle::Accent);
  button->rect().Place({0.5f, 0.5f}, {100, -118}, {150, 64});
  eng::Ref<LudoEmojiController> ref(controller);
  BindAction(*button, [ref](const std::string&) {
    if (auto* c = ref.get()) c->OnCLickEmojiBtn();
  });
  return button;
}

}  // namespace

GameObject* BuildMatchFrame(GameObject& root, GameManager& gm, Players& own) {
  BuildExit(root, gm);
  BuildChat(root, gm, own);
  auto* emoji = BuildEmoji(root, gm, own);
  BuildResult(root, gm, true);
  BuildResult(root, gm, false);
  return emoji;
}
