/*
 * Checks the loading overlay on a bare engine, without the shell harness: opening and closing, the
 * spinner, the dashboard flag, the dispatcher's slots and the blocking of taps. Visibility is the
 * overlay's scale, 0 for hidden and 1 for shown, and the tests read it directly. The fixture binds
 * the slot tables before it adds the overlay, then steps the engine once before it reads
 * LoadingOverlay::Inst.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SocketEventReceiver.h"
#include "core/SocketHandler.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ShellInstall.h"
#include "shell/loading/LoadingOverlayView.h"
#include "shell/loading/LoadingOverlay.h"
#include "shell/look/Widgets.h"

namespace {

class LoadingOverlayTest : public ::testing::Test {
 protected:
  LoadingOverlayTest() {
    // The slot tables are shared beyond this fixture, so bindings left by an earlier test are
    // dropped before new ones are made. The destructor drops them again while the engine still
    // exists, since members are destroyed after its body.
    SlotTable::UnbindEveryTable();
    shell::BindSlots();
    auto* app = engine.scenes().persistentRoot()->AddChild("App");
    app->rect().Fill();
    overlay = AddLoadingOverlay(*app);
    engine.Step(0.02);
    loading = LoadingOverlay::Inst;
  }
  ~LoadingOverlayTest() override { SlotTable::UnbindEveryTable(); }
  float scale() const { return overlay->rect().scale.x; }
  std::string message() const { return loading->text.get()->text; }

  eng::Engine engine;
  eng::GameObject* overlay;
  LoadingOverlay* loading = nullptr;
};

TEST_F(LoadingOverlayTest, OpenAndCloseInEveryOrder) {
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(scale(), 0);  // starts hidden, as the scene places it
  struct Step {
    const char* call;  // "open TEXT" or "close"
    float scale;
    const char* text;
  };
  const Step steps[] = {
      {"open A", 1, "A"}, {"open B", 1, "B"},  // shown once, with the latest text
      {"close", 0, "B"},  {"close", 0, "B"},   // closing a hidden overlay is harmless
      {"open C", 1, "C"},
  };
  for (const auto& s : steps) {
    std::string call = s.call;
    if (call == "close")
      loading->CloseLoadingScreen();
    else
      loading->OpenLoadingScreen(call.substr(5));
    engine.Step(0.02);
    EXPECT_EQ(scale(), s.scale) << call;
    EXPECT_EQ(message(), s.text) << call;
  }
}

// At a scale other than 0, opening changes the text but leaves the scale alone; closing sets it to
// 0 from any value tried here.
TEST_F(LoadingOverlayTest, OpenOnlyShowsAnOverlayWhoseScaleIsExactlyZero) {
  overlay->rect().SetScale(0.5f);  // mid-way through someone's animation
  loading->OpenLoadingScreen("Please wait..");
  EXPECT_EQ(scale(), 0.5f);
  EXPECT_EQ(message(), "Please wait..");
  loading->CloseLoadingScreen();
  EXPECT_EQ(scale(), 0);
}

TEST_F(LoadingOverlayTest, SpinnerTurnsAFixedStepEachFrame) {
  auto& spinner = loading->LoaderImage.get()->gameObject();
  EXPECT_EQ(spinner.name(), "Loader");
  float start = spinner.rect().rotation;
  // Six frames of 0.05 and six of 0.01 seconds must turn it by 12 steps, the same as 12 equal
  // frames would.
  for (int i = 0; i < 12; ++i) engine.Step(i % 2 ? 0.01 : 0.05);  // whatever the frame's length
  EXPECT_FLOAT_EQ(spinner.rect().rotation - start, 12 * LoadingOverlay::kSpinStep);
}

TEST_F(LoadingOverlayTest, DashboardFlagOpensOnTheNextFrameUnlessTheLinkOpensFirst) {
  loading->OpenScreenFromDashboard = true;
  engine.Step(0.02);
  EXPECT_EQ(scale(), 1);
  EXPECT_EQ(message(), "Please wait..");
  EXPECT_FALSE(loading->OpenScreenFromDashboard);

  loading->CloseLoadingScreen();
  loading->OpenScreenFromDashboard = true;
  // The link's opening clears the flag before the next frame can act on it, so the overlay stays
  // hidden.
  SocketHandler::OnSocketOpened.Raise();
  engine.Step(0.02);
  EXPECT_FALSE(loading->OpenScreenFromDashboard);
  EXPECT_EQ(scale(), 0);
}

TEST_F(LoadingOverlayTest, DispatcherReachesTheOverlayWhileItLives) {
  auto& slots = SocketEventReceiver::screens.LoadingOverlay;
  slots.OpenLoadingScreen("From the server");
  EXPECT_EQ(scale(), 1);
  EXPECT_EQ(message(), "From the server");
  slots.CloseLoadingScreen();
  EXPECT_EQ(scale(), 0);

  overlay->Destroy();
  engine.Step(0.02);
  EXPECT_EQ(LoadingOverlay::Inst, nullptr);
  slots.OpenLoadingScreen("late");  // dropped with a log line
  slots.CloseLoadingScreen();
  // The overlay has to drop its subscription when destroyed, or a later link opening would call
  // into a dead object.
  EXPECT_EQ(SocketHandler::OnSocketOpened.count(), 0u);
}

TEST_F(LoadingOverlayTest, ShownOverlayTakesEveryTapMeantForTheScreen) {
  auto* button = MakeButton(*engine.scenes().sceneRoot(), "Ludo");
  button->rect().Place({0.5f, 0.5f}, {0, 0}, {300, 100});
  int clicks = 0;
  button->GetComponent<eng::Button>()->onClick.Subscribe([&] { ++clicks; });
  // Returns whether the tap reached the button. Of the three taps only the two made with the
  // overlay hidden count as clicks.
  auto tap = [&] { return engine.events().Tap(button, engine.roots()); };
  EXPECT_TRUE(tap());
  loading->OpenLoadingScreen("Please wait..");
  EXPECT_FALSE(tap());
  loading->CloseLoadingScreen();
  EXPECT_TRUE(tap());
  EXPECT_EQ(clicks, 2);
}

}  // namespace
