/*
 * Builds buttons, popups, backdrops and input fields under an engine's scene root and operates
 * them through the event system, as a player would. Taps and typing go through the engine's roots,
 * so hidden, disabled or covered widgets are tested together with the hit search and not by
 * calling their callbacks. Presses are seen either through counters subscribed to a button or
 * through a small controller that records names. Widgets that are tapped get a place and size
 * first.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Text.h"
#include "shell/look/ButtonBinding.h"
#include "shell/look/Widgets.h"

namespace {

// A screen controller that records which of its buttons were pressed.
class Screen : public eng::Component {
 public:
  std::vector<std::string> pressed;
  void OnButton(const std::string& name) { pressed.push_back(name); }
  void OnClose() { pressed.push_back("closed"); }
};

class WidgetsTest : public ::testing::Test {
 protected:
  // The root reference is taken from the engine, so engine has to stay declared before root:
  // members are initialised in declaration order.
  WidgetsTest() : root(*engine.scenes().sceneRoot()) {}
  bool tap(eng::GameObject* target) { return engine.events().Tap(target, engine.roots()); }
  // Returns an index into counters, 0 for the first button. The subscription and the fixture share
  // each counter, so the callback stays valid as long as the button holds it and the count can
  // still be read after the button is gone.
  int clicksOf(eng::GameObject* button) {
    auto counter = std::make_shared<int>(0);
    button->GetComponent<eng::Button>()->onClick.Subscribe([counter] { ++*counter; });
    counters.push_back(counter);
    return static_cast<int>(counters.size()) - 1;
  }
  int clicks(int id) const { return *counters[static_cast<std::size_t>(id)]; }

  eng::Engine engine;
  eng::GameObject& root;
  std::vector<std::shared_ptr<int>> counters;
};

TEST_F(WidgetsTest, ButtonIsNamedByItsActionAndShowsItsLabel) {
  // An empty label falls back to the action name; otherwise the label is shown and the action
  // still names the object.
  const struct {
    const char* action;
    const char* label;
    const char* shown;
  } cases[] = {{"GUEST", "", "GUEST"}, {"CoinStore", "Coin Store", "Coin Store"}};
  for (const auto& c : cases) {
    auto* button = MakeButton(root, c.action, c.label);
    EXPECT_EQ(button->name(), c.action);
    EXPECT_EQ(root.Find(c.action), button);
    EXPECT_EQ(button->Find("Label")->GetComponent<eng::Text>()->text, c.shown);
    button->Destroy();
  }
}

TEST_F(WidgetsTest, TapsReachAButtonOnlyWhileItIsUsable) {
  auto* button = MakeButton(root, "Ludo");
  button->rect().Place({0.5f, 0.5f}, {0, 0}, {300, 100});
  int id = clicksOf(button);
  EXPECT_TRUE(tap(button));
  button->GetComponent<eng::Button>()->interactable = false;
  // The result of this tap is not checked; the click count staying at 1 is what proves that the
  // disabled button did not fire.
  tap(button);
  EXPECT_EQ(clicks(id), 1);
  EXPECT_NE(button->GetComponent<eng::Button>()->tint(), eng::Color::White);  // drawn dimmed
}

TEST_F(WidgetsTest, PopupStartsHiddenAndItsCloseButtonWorksOnlyOnceShown) {
  auto* popup = MakePopup(root, "Store", "Coin Store", {600, 800});
  auto* close = popup->Find("TitleBar/Close");
  ASSERT_NE(close, nullptr);
  int closeId = clicksOf(close);
  // The popup is hidden by a scale of 0 while it stays active, so its children can be found and
  // subscribed to before it is shown.
  EXPECT_EQ(popup->rect().scale.x, 0);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(popup->Find("TitleBar/Title")->GetComponent<eng::Text>()->text, "Coin Store");
  ASSERT_NE(popup->Find("Content"), nullptr);

  EXPECT_FALSE(tap(close));  // hidden
  EXPECT_EQ(clicks(closeId), 0);
  popup->rect().SetScale(1);
  EXPECT_TRUE(tap(close));
  EXPECT_EQ(clicks(closeId), 1);
  // Close sits inside the box, on the canvas.
  eng::Rect box = eng::ScreenRect(*popup), corner = eng::ScreenRect(*close);
  EXPECT_GE(corner.x, box.x);
  EXPECT_LE(corner.x + corner.w, box.x + box.w);
  EXPECT_GE(corner.y, box.y);
}

TEST_F(WidgetsTest, BackdropTakesTapsMeantForWhatIsBeneath) {
  auto* beneath = MakeButton(root, "Beneath");
  beneath->rect().Place({0.5f, 0.5f}, {0, 0}, {300, 100});
  int id = clicksOf(beneath);
  auto* backdrop = MakeBackdrop(root, "Mask");
  // The backdrop was added after the button and so lies above it. At scale 0 it no longer catches
  // taps, and the final count of 1 confirms that the first tap never reached the button.
  EXPECT_FALSE(tap(beneath));
  backdrop->rect().SetScale(0);
  EXPECT_TRUE(tap(beneath));
  EXPECT_EQ(clicks(id), 1);
}

TEST_F(WidgetsTest, InputTakesTypedTextAndMasksPasswords) {
  for (bool password : {false, true}) {
    auto* input = MakeInput(root, password ? "Password" : "UserName", "Enter", password);
    input->rect().Place({0.5f, 0.5f}, {0, 0}, {500, 88});
    auto* field = input->GetComponent<eng::InputField>();
    EXPECT_EQ(field->placeholder, "Enter");
    EXPECT_TRUE(engine.events().Type(input, "abc", engine.roots()));
    EXPECT_EQ(field->text, "abc");
    // Only the displayed text is masked, with one bullet for each character typed; the field's own
    // text stays readable to the code.
    EXPECT_EQ(field->displayText(), password ? "\u2022\u2022\u2022" : "abc");
    input->Destroy();
    // Gives the destroyed field a frame to go before the next round puts another one in the same
    // place.
    engine.Step(0.02);
  }
}

}  // namespace

namespace {

TEST_F(WidgetsTest, BoundButtonsReachTheirControllerByNameOnlyWhileItLives) {
  auto* screen = root.AddChild("Screen")->AddComponent<Screen>();
  auto* play = MakeButton(root, "Play");
  auto* quit = MakeButton(root, "Quit");
  auto* close = MakeButton(root, "Close");
  // Three different heights keep the buttons from overlapping, so each tap can only hit its own
  // target.
  play->rect().Place({0.5f, 0.3f}, {0, 0}, {300, 100});
  quit->rect().Place({0.5f, 0.5f}, {0, 0}, {300, 100});
  close->rect().Place({0.5f, 0.7f}, {0, 0}, {300, 100});
  // BindButton passes the button's name, so one method can serve several buttons, while OnTap
  // calls a method without arguments.
  BindButton(*play, *screen, &Screen::OnButton);
  BindButton(*quit, *screen, &Screen::OnButton);
  OnTap(*close, *screen, &Screen::OnClose);
  // Tapped in another order than they were made, so the recorded list has to follow the taps.
  for (auto* button : {quit, play, close}) EXPECT_TRUE(tap(button));
  EXPECT_EQ(screen->pressed, (std::vector<std::string>{"Quit", "Play", "closed"}));

  screen->gameObject().Destroy();
  engine.Step(0.02);
  for (auto* button : {quit, play, close}) tap(button);  // nothing left to call: no crash
}

}  // namespace
