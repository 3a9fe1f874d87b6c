#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/ResourcePath.h"
#include "engine/ui/Image.h"
#include "shell/dashboard/GameSelectionScene.h"
#include "shell/loading/LoadingOverlayView.h"
#include "shell/share/WebViewPanel.h"

namespace {

// Every sprite the shell's builders name is an asset of the app, so nothing is drawn as a
// stand-in.
TEST(ShellAssets, EverySpriteTheShellNamesExists) {
  eng::Engine engine;
  auto& root = *engine.scenes().sceneRoot();
  BuildGameSelection(root);
  AddLoadingOverlay(root);
  AddWebViewPanel(root);
  std::vector<eng::Image*> images;
  root.GetComponentsInChildren(images);
  int named = 0;
  for (auto* image : images) {
    if (image->sprite.empty()) continue;
    ++named;
    auto file = eng::ResourcePath::Resolve(image->sprite, ".png", TEZRO_RESOURCES);
    ASSERT_TRUE(file.has_value()) << image->sprite;
    EXPECT_TRUE(std::filesystem::is_regular_file(*file)) << image->gameObject().path() << ": " << image->sprite;
  }
  EXPECT_GT(named, 0);
}

}  // namespace
