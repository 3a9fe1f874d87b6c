/*
 * Exercises UI input: which object lies under a point, how presses become clicks, how lists scroll
 * and how text reaches a field. Events go in by two routes. Handle takes raw pointer and key
 * events, while Tap and Type aim at a named object and report false when something else would
 * receive the input. Both are given the current roots on every call, with the persistent root
 * drawn over the scene. Most tests run without a Step, so effects such as hiding or destroying an
 * object must count at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Placement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {

using eng::GameObject;

// A full-canvas button that counts its clicks.
struct Counted {
  GameObject* object;
  int clicks = 0;
};

class UiEventTest : public ::testing::Test {
 protected:
  GameObject* scene() { return engine.scenes().sceneRoot(); }
  GameObject* persistent() { return engine.scenes().persistentRoot(); }
  std::vector<GameObject*> roots() { return engine.roots(); }

  // A button with an image, filling its parent.
  GameObject* button(GameObject* parent, const std::string& name, int* clicks) {
    // The Image is what the pointer can hit and the Button is what reacts. The handler keeps the
    // pointer to the counter, so the counter must outlive any click.
    auto* o = parent->AddChild(name);
    o->rect().Fill();
    o->AddComponent<eng::Image>(eng::Color::Blue);
    o->AddComponent<eng::Button>()->onClick.Subscribe([clicks] { ++*clicks; });
    return o;
  }
  // Sends a raw event at a point, with no check of what lies there; use it where press and release
  // must be separate.
  void pointer(eng::PlatformEvent::Type type, eng::Vec2 at) {
    eng::PlatformEvent e;
    e.type = type;
    e.position = at;
    events().Handle(e, roots());
  }
  void key(eng::PlatformEvent::Type type, const std::string& text = {}) {
    eng::PlatformEvent e;
    e.type = type;
    e.text = text;
    events().Handle(e, roots());
  }
  eng::EventSystem& events() { return engine.events(); }

  eng::Engine engine;
  // Middle of the 720 by 1280 canvas, in screen coordinates with y running down.
  const eng::Vec2 centre{360, 640};
};

TEST_F(UiEventTest, HiddenPopupButtonIsNotHitButTheButtonBeneathIs) {
  int under = 0, onPopup = 0;
  GameObject* below = button(scene(), "Below", &under);
  auto* popup = scene()->AddChild("Popup");
  popup->rect().Fill();
  auto* box = popup->AddChild("BG");  // hidden through its ancestor
  box->rect().Fill();
  GameObject* popupButton = button(box, "Ok", &onPopup);
  popup->rect().SetScale(0);

  // Scale 0 on the popup hides its whole subtree, although the box and button themselves keep
  // scale 1.
  EXPECT_EQ(events().HitTest(centre, roots()), below);
  EXPECT_FALSE(events().Tap(popupButton, roots()));
  EXPECT_TRUE(events().Tap(below, roots()));
  EXPECT_EQ(onPopup, 0);
  EXPECT_EQ(under, 1);

  // Restoring one ancestor's scale reverses both results, and the lower button is now refused
  // because its centre is covered.
  popup->rect().SetScale(1);
  EXPECT_EQ(events().HitTest(centre, roots()), popupButton);
  EXPECT_TRUE(events().Tap(popupButton, roots()));
  EXPECT_FALSE(events().Tap(below, roots()));  // covered now
  EXPECT_EQ(onPopup, 1);
  EXPECT_EQ(under, 1);
}

TEST_F(UiEventTest, ModalOverlayBlocksUntilItIsHiddenDisabledOrInactive) {
  struct Way {
    // The lambdas capture nothing, so they convert to plain function pointers.
    const char* name;
    void (*hide)(GameObject*);
  };
  const Way ways[] = {
      {"scale 0", [](GameObject* o) { o->rect().SetScale(0); }},
      {"inactive", [](GameObject* o) { o->SetActive(false); }},
      {"image disabled", [](GameObject* o) { o->GetComponent<eng::Image>()->SetEnabled(false); }},
      {"not a raycast target", [](GameObject* o) { o->GetComponent<eng::Image>()->raycastTarget = false; }},
  };
  int clicks = 0;
  GameObject* target = button(scene(), "Play", &clicks);
  target->rect().Place({0.5f, 0.5f}, {0, 0}, {200, 80});
  for (const auto& way : ways) {
    // The overlay lives on the persistent root, which draws over the scene.
    auto* overlay = persistent()->AddChild("Overlay");
    overlay->rect().Fill();
    overlay->AddComponent<eng::Image>(eng::Color{0, 0, 0, 160});
    // The counter runs on through the four cases, so each compares with its own starting value.
    int before = clicks;
    EXPECT_FALSE(events().Tap(target, roots())) << way.name;
    EXPECT_EQ(events().HitTest(centre, roots()), overlay) << way.name;
    way.hide(overlay);
    EXPECT_TRUE(events().Tap(target, roots())) << way.name;
    EXPECT_EQ(clicks, before + 1) << way.name;
    // Removed so that the next case starts with a single overlay.
    overlay->Destroy();
  }
}

TEST_F(UiEventTest, NonInteractableButtonIgnoresTapsButStillBlocksWhatIsBeneath) {
  int under = 0, top = 0;
  button(scene(), "Below", &under);
  GameObject* upper = button(scene(), "Above", &top);
  upper->GetComponent<eng::Button>()->interactable = false;

  EXPECT_FALSE(events().Tap(upper, roots()));
  // The press is swallowed: the upper button is still hit but does not react, and nothing passes
  // through to the one below.
  pointer(eng::PlatformEvent::Type::PointerDown, centre);
  EXPECT_FALSE(upper->GetComponent<eng::Button>()->pressed());
  pointer(eng::PlatformEvent::Type::PointerUp, centre);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(under, 0);
  EXPECT_EQ(upper->GetComponent<eng::Button>()->tint(), upper->GetComponent<eng::Button>()->disabledTint);
}

TEST_F(UiEventTest, LabelOnAButtonDoesNotStealItsTap) {
  int clicks = 0;
  GameObject* play = button(scene(), "Play", &clicks);
  auto* label = play->AddChild("Label");
  label->rect().Fill();
  label->AddComponent<eng::Text>("Play");
  // A Text does not take the hit here, so the button behind it stays the topmost target.
  EXPECT_EQ(events().HitTest(centre, roots()), play);
  EXPECT_TRUE(events().Tap(play, roots()));
  // Aimed at the label itself, the tap lands on another object (the button), so it does not count.
  EXPECT_FALSE(events().Tap(label, roots()));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, PressAndReleaseOnTheSameButtonIsOneClick) {
  int left = 0, right = 0;
  GameObject* a = button(scene(), "A", &left);
  // Centred at x = 180 and 540 and 200 wide, the buttons span 80 to 280 and 440 to 640, so a point
  // on one cannot touch the other.
  a->rect().Place({0.25f, 0.5f}, {0, 0}, {200, 200});
  GameObject* b = button(scene(), "B", &right);
  b->rect().Place({0.75f, 0.5f}, {0, 0}, {200, 200});
  eng::Vec2 onA = eng::Placement::Of(*a, {720, 1280}).screenCenter();
  eng::Vec2 onB = eng::Placement::Of(*b, {720, 1280}).screenCenter();
  using T = eng::PlatformEvent::Type;

  pointer(T::PointerDown, onA);
  EXPECT_TRUE(a->GetComponent<eng::Button>()->pressed());
  EXPECT_EQ(a->GetComponent<eng::Button>()->tint(), a->GetComponent<eng::Button>()->pressedTint);
  pointer(T::PointerUp, onA);
  EXPECT_FALSE(a->GetComponent<eng::Button>()->pressed());
  pointer(T::PointerDown, onA);
  // A click needs press and release on the same button. Releasing over B cancels A's press and
  // does not count for B either.
  pointer(T::PointerUp, onB);  // slid off: no click anywhere
  pointer(T::PointerUp, onB);  // a stray release without a press
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 0);
}

TEST_F(UiEventTest, TapOnADestroyedOrMissingTargetDoesNothing) {
  int clicks = 0;
  GameObject* gone = button(scene(), "Gone", &clicks);
  // The pointer stays usable because no Step has swept the object yet; hit testing already ignores
  // it.
  gone->Destroy();
  EXPECT_FALSE(events().Tap(gone, roots()));
  EXPECT_FALSE(events().Tap(nullptr, roots()));
  EXPECT_EQ(events().HitTest(centre, roots()), nullptr);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiEventTest, ScaleAccumulatesAboutEachPivot) {
  auto* panel = scene()->AddChild("Panel");
  panel->rect().Place({0.5f, 0.5f}, {0, 0}, {400, 400});
  auto* corner = panel->AddChild("Corner");
  // Anchor (0, 1) is the panel's top-left in layout space, where y runs up. The 100-unit square is
  // centred 50 in and 50 down, so its own corner touches the panel's.
  corner->rect().Place({0, 1}, {50, -50}, {100, 100});  // top-left quarter of the panel
  panel->rect().SetScale(0.5f);
  eng::Rect r = eng::ScreenRect(*corner);
  // The panel spans 260..460 x 540..740 at half size, the corner at its top-left at half size.
  EXPECT_FLOAT_EQ(r.x, 260);
  EXPECT_FLOAT_EQ(r.y, 540);
  EXPECT_FLOAT_EQ(r.w, 50);
  EXPECT_FLOAT_EQ(r.h, 50);
}

TEST_F(UiEventTest, ContentScrolledOutOfTheViewportCannotBeTapped) {
  auto* list = scene()->AddChild("List");
  list->rect().Place({0.5f, 0.5f}, {0, 0}, {400, 300});
  list->AddComponent<eng::ScrollView>();
  auto* content = list->AddChild("Content");
  content->rect().anchorMin = {0, 1};
  content->rect().anchorMax = {1, 1};
  content->rect().pivot = {0.5f, 1};
  // With anchors stretched across the width, a delta of 0 means as wide as the list, while 900 is
  // the full height because both vertical anchors are equal.
  content->rect().sizeDelta = {0, 900};
  int clicks = 0;
  GameObject* row = button(content, "Row", &clicks);
  // Overrides the stretched anchors that the button helper set through Fill; otherwise sizeDelta
  // would be added to the parent's size.
  row->rect().anchorMin = row->rect().anchorMax = {0.5f, 1};
  row->rect().pivot = {0.5f, 1};
  row->rect().anchoredPosition = {0, -500};  // below the 300-high viewport
  row->rect().sizeDelta = {400, 100};
  EXPECT_FALSE(events().Tap(row, roots()));
  // The row lies 500 to 600 below the top of the content. Raising the content by 450 puts it at 50
  // to 150, inside the 300-high viewport.
  list->GetComponent<eng::ScrollView>()->ScrollBy({0, -450});  // drag up: content rises
  EXPECT_TRUE(events().Tap(row, roots()));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventTest, DraggingScrollsTheListClampedAndDoesNotClick) {
  auto* list = scene()->AddChild("List");
  list->rect().Place({0.5f, 0.5f}, {0, 0}, {400, 300});
  auto* sv = list->AddComponent<eng::ScrollView>();
  auto* content = list->AddChild("Content");
  content->rect().anchorMin = {0, 1};
  content->rect().anchorMax = {1, 1};
  content->rect().pivot = {0.5f, 1};
  content->rect().sizeDelta = {0, 900};
  int clicks = 0;
  button(content, "Rows", &clicks);
  using T = eng::PlatformEvent::Type;

  // The vertical position runs from 1 at the top to 0 at the bottom.
  EXPECT_FLOAT_EQ(sv->normalizedPosition().y, 1);
  pointer(T::PointerDown, centre);
  pointer(T::PointerMove, {360, 540});
  // Content of 900 in a viewport of 300 leaves 600 to scroll, and moving from 640 to 340 uses half
  // of that. The press began on the Rows button, but becoming a drag takes its click away.
  pointer(T::PointerMove, {360, 340});  // up 300 of the 600 that can be scrolled
  pointer(T::PointerUp, {360, 340});
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(sv->normalizedPosition().y, 0.5f, 1e-4);
  EXPECT_NEAR(content->rect().anchoredPosition.y, 300, 1e-3);

  pointer(T::PointerDown, centre);
  // This drag starts from offset 300 and asks for 2640 more; the offset stops at 600.
  pointer(T::PointerMove, {360, -2000});  // far past the end
  pointer(T::PointerUp, {360, -2000});
  EXPECT_NEAR(content->rect().anchoredPosition.y, 600, 1e-3);
  EXPECT_NEAR(sv->normalizedPosition().y, 0, 1e-4);

  eng::PlatformEvent wheel;
  wheel.type = T::Wheel;
  wheel.position = centre;
  wheel.wheel = 2;  // towards the top
  events().Handle(wheel, roots());
  // Turning the wheel up lowers the offset by one wheelStep for each unit.
  EXPECT_NEAR(content->rect().anchoredPosition.y, 600 - 2 * sv->wheelStep, 1e-3);

  sv->SetNormalizedPosition({0, 1});
  EXPECT_NEAR(content->rect().anchoredPosition.y, 0, 1e-3);
}

class UiFieldTest : public UiEventTest {
 protected:
  // Both events are recorded in order, so tests can check how often they fired as well as the
  // final text.
  void SetUp() override {
    object = scene()->AddChild("Name");
    object->rect().Place({0.5f, 0.5f}, {0, 0}, {400, 80});
    object->AddComponent<eng::Image>(eng::Color::White);
    field = object->AddComponent<eng::InputField>("User name");
    field->onValueChanged.Subscribe([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.Subscribe([this](const std::string& s) { ended.push_back(s); });
  }
  GameObject* object = nullptr;
  eng::InputField* field = nullptr;
  std::vector<std::string> changes, ended;
};

TEST_F(UiFieldTest, TypingGoesToTheTappedFieldAndEnterEndsTheEdit) {
  using T = eng::PlatformEvent::Type;
  key(T::TextInput, "lost");  // nothing focused yet
  EXPECT_TRUE(events().Tap(object, roots()));
  EXPECT_TRUE(field->isFocused());
  key(T::TextInput, "ab");
  // The remaining "c" is still inserted. The change event fires once for each input event that
  // alters the text, not once per character.
  key(T::TextInput, "c\n\t");  // control characters are dropped
  key(T::Backspace);
  EXPECT_EQ(field->text, "ab");
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc", "ab"}));
  key(T::Enter);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"ab"});
  // Enter gave up the focus, so later typing has nowhere to go.
  key(T::TextInput, "x");
  EXPECT_EQ(field->text, "ab");
}

TEST_F(UiFieldTest, TapElsewhereEndsTheEditAndAHiddenFieldTakesNoTyping) {
  int clicks = 0;
  GameObject* ok = button(scene(), "Ok", &clicks);
  ok->rect().Place({0.5f, 0.1f}, {0, 0}, {200, 80});
  events().Tap(object, roots());
  key(eng::PlatformEvent::Type::TextInput, "me");
  // One tap does two things here: it ends the edit on the field and still clicks the button.
  EXPECT_TRUE(events().Tap(ok, roots()));
  EXPECT_EQ(ended, std::vector<std::string>{"me"});
  EXPECT_EQ(clicks, 1);

  events().Tap(object, roots());
  object->rect().SetScale(0);
  // Focus is lost through hiding alone, without a tap or Enter, so typing cannot change a field
  // the player no longer sees.
  EXPECT_EQ(events().focused(), nullptr);
  key(eng::PlatformEvent::Type::TextInput, "zz");
  EXPECT_EQ(field->text, "me");
}

TEST_F(UiFieldTest, FocusFromCodeTakesTheTypingAsATapWould) {
  auto* other = scene()->AddChild("RoomCode");
  other->rect().Place({0.5f, 0.2f}, {0, 0}, {400, 80});
  auto* code = other->AddComponent<eng::InputField>();
  events().Tap(object, roots());
  key(eng::PlatformEvent::Type::TextInput, "me");
  EXPECT_TRUE(code->Focus());  // the lobby opens the keyboard on the room code
  // Moving the focus from code ends the previous edit and reports its text, just as tapping
  // another field does.
  EXPECT_EQ(ended, std::vector<std::string>{"me"});
  key(eng::PlatformEvent::Type::TextInput, "AB12C");
  EXPECT_EQ(code->text, "AB12C");
  EXPECT_TRUE(code->Focus());  // again: still focused, no edit ended
  EXPECT_EQ(events().focused(), code);

  // Focus refuses a field that is hidden or not interactable, and its return value tells the
  // caller so.
  other->rect().SetScale(0);  // a closed panel's field
  EXPECT_FALSE(code->Focus());
  field->interactable = false;
  EXPECT_FALSE(field->Focus());
  EXPECT_EQ(events().focused(), nullptr);
}

TEST_F(UiFieldTest, LimitAndBackspaceCountCharactersNotBytes) {
  field->characterLimit = 3;
  events().Tap(object, roots());
  // These are two characters in five UTF-8 bytes, so a limit counted in bytes would already be
  // exceeded.
  key(eng::PlatformEvent::Type::TextInput, "é€");
  key(eng::PlatformEvent::Type::TextInput, "ab");
  // One place was left, so the input is cut to what fits and not refused as a whole.
  EXPECT_EQ(field->text, "é€a");
  key(eng::PlatformEvent::Type::Backspace);
  key(eng::PlatformEvent::Type::Backspace);
  // The second backspace removes the three bytes of the euro sign together and leaves valid UTF-8.
  EXPECT_EQ(field->text, "é");
  // Type replaces the content instead of appending: the earlier character is gone, and the limit
  // then cuts the text to three.
  EXPECT_TRUE(events().Type(object, "abcdef", roots()));
  EXPECT_EQ(field->text, "abc");
}

TEST_F(UiFieldTest, PasswordIsMaskedWhenDrawnButKeepsItsValue) {
  field->password = true;
  EXPECT_TRUE(events().Type(object, "pä55", roots()));
  EXPECT_EQ(field->text, "pä55");
  // One bullet stands for each character: four for text that takes five bytes. The mask affects
  // drawing alone, so turning it off shows the value again.
  EXPECT_EQ(field->displayText(), "\u2022\u2022\u2022\u2022");
  field->password = false;
  EXPECT_EQ(field->displayText(), "pä55");
}

TEST_F(UiFieldTest, TypeIntoACoveredFieldDoesNothing) {
  auto* overlay = persistent()->AddChild("Overlay");
  overlay->rect().Fill();
  overlay->AddComponent<eng::Image>(eng::Color::Black);
  // Type needs the field to be reachable by a tap first, so an overlay on the persistent root
  // stops it and no change event fires.
  EXPECT_FALSE(events().Type(object, "x", roots()));
  EXPECT_EQ(field->text, "");
  EXPECT_TRUE(changes.empty());
}

TEST_F(UiFieldTest, NonInteractableFieldDoesNotFocus) {
  field->interactable = false;
  EXPECT_FALSE(events().Tap(object, roots()));
  EXPECT_FALSE(events().Type(object, "x", roots()));
  EXPECT_EQ(field->text, "");
}

TEST_F(UiEventTest, BackKeyRaisesBackPressed) {
  int backs = 0;
  events().backPressed.Subscribe([&] { ++backs; });
  key(eng::PlatformEvent::Type::Back);
  EXPECT_EQ(backs, 1);
}

TEST_F(UiEventTest, ClonedButtonHasNeitherItsTemplatesHandlersNorItsPress) {
  int clicks = 0, copyClicks = 0;
  GameObject* original = button(scene(), "Row", &clicks);
  original->rect().Place({0.5f, 0.75f}, {0, 0}, {200, 80});
  // Leaves the original pressed while it is cloned, so a copy that took over the running state
  // would show it.
  pointer(eng::PlatformEvent::Type::PointerDown, eng::Placement::Of(*original, {720, 1280}).screenCenter());
  GameObject* copy = original->Clone(scene());
  copy->rect().Place({0.5f, 0.25f}, {0, 0}, {200, 80});
  auto* copied = copy->GetComponent<eng::Button>();
  EXPECT_FALSE(copied->pressed());
  // Handlers are not copied, because they may refer to the template's own data. Whoever clones a
  // button has to subscribe again.
  EXPECT_EQ(copied->onClick.count(), 0u);
  EXPECT_NE(copy->GetComponent<eng::Image>(), original->GetComponent<eng::Image>());
  copied->onClick.Subscribe([&] { ++copyClicks; });
  EXPECT_TRUE(events().Tap(copy, roots()));
  // The copy has its own subscription and sits in another part of the canvas, so its tap does not
  // reach the original.
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(copyClicks, 1);
  EXPECT_EQ(original->GetComponent<eng::Button>()->onClick.count(), 1u);
}

}  // namespace

// Tokens on a turned, scaled board: the top-most by sorting order takes the tap, whatever the
// tree order, as drawing puts it on top.
TEST_F(UiEventTest, TapGoesToTheHighestSortingOrderThroughATurnedScaledBoard) {
  auto* board = scene()->AddChild("Board");
  board->rect().Place({0.5f, 0.5f}, {0, 0}, {400, 400});
  board->rect().rotation = 45;
  board->rect().scale = {1.5f, 1.5f};
  board->AddComponent<eng::Image>(eng::Color::White);
  int red = 0, green = 0;
  auto token = [&](const char* name, int order, int* clicks) {
    // Placing the token afterwards replaces the full-parent layout from the button helper. The
    // board's turn and scale then apply to it as to any child.
    auto* t = button(board, name, clicks);
    t->rect().Place({0.5f, 0.5f}, {100, 0}, {60, 60});  // both on one square, off the board's centre
    t->sortingOrder = order;
    return t;
  };
  GameObject* r1 = token("R1", 3, &red);
  GameObject* g1 = token("G1", 2, &green);  // later in the tree, lower in order
  // Taken from the placed token instead of worked out by hand, so the tap point follows the same
  // transform as drawing.
  eng::Vec2 square = eng::Placement::Of(*r1, {720, 1280}).screenCenter();
  EXPECT_NEAR(square.x, 360 + 150 * 0.7071f, 0.01f);  // 100 units turned 45° and scaled 1.5
  EXPECT_NEAR(square.y, 640 + 150 * 0.7071f, 0.01f);

  EXPECT_EQ(events().HitTest(square, roots()), r1);
  EXPECT_FALSE(events().Tap(g1, roots()));  // its centre is covered by R1
  EXPECT_TRUE(events().Tap(r1, roots()));
  // Orders are read at each hit test, so raising G1 from 2 to 4 puts it above R1's 3 without
  // moving it in the tree.
  g1->sortingOrder = 4;
  EXPECT_TRUE(events().Tap(g1, roots()));
  EXPECT_EQ(red, 1);
  EXPECT_EQ(green, 1);
  // The tokens' centre is 150 pixels away, and each is 90 pixels wide after scaling, so neither
  // reaches the board's middle.
  EXPECT_EQ(events().HitTest(centre, roots()), board);  // beside the tokens: the board itself

  // A popup in the tree order above the board still lies beneath ordered tokens unless it has
  // an order of its own above theirs.
  auto* popup = scene()->AddChild("Popup");
  popup->rect().Fill();
  popup->AddComponent<eng::Image>(eng::Color::Black);
  // The popup comes later in the tree and covers the point, yet G1's order of 4 still wins until
  // the popup is given 10.
  EXPECT_EQ(events().HitTest(square, roots()), g1);
  popup->sortingOrder = 10;
  EXPECT_EQ(events().HitTest(square, roots()), popup);
}
