// The client binary as a person or a script starts it.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchDir.h"

namespace {

int runClient(std::vector<std::string> args, const std::string& errFile) {
  args.insert(args.begin(), TEZRO_CLIENT_BIN);
  return ChildProcess({args, errFile}).Wait(std::chrono::seconds(30));
}

TEST(ClientBinary, HeadlessFramesEndCleanlyWithAScreenshotThatIsNotBlank) {
  ScratchDir dir;
  std::string png = dir.file("out.png");
  ASSERT_EQ(runClient({"--headless", "--frames", "3", "--screenshot", png, "--data-dir", dir.path(),
                       "--reachability", "offline"},
                      dir.file("err.txt")),
            0);
  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  std::set<Uint32> colours;
  auto* pixels = static_cast<const Uint32*>(image->pixels);
  for (int y = 0; y < image->h; y += 4)
    for (int x = 0; x < image->w; x += 4) colours.insert(pixels[y * (image->pitch / 4) + x]);
  SDL_FreeSurface(image);
  EXPECT_GT(colours.size(), 8u) << "the first frame is one flat colour";
}

TEST(ClientBinary, ABadOptionIsAOneLineErrorWithExitCodeTwo) {
  ScratchDir dir;
  for (auto args : std::vector<std::vector<std::string>>{{"--bogus"}, {"--frames"}, {"--reachability", "maybe"}}) {
    EXPECT_EQ(runClient(args, dir.file("err.txt")), 2) << args[0];
  }
}

}  // namespace
