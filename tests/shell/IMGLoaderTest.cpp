/*
 * Drives the picture loader against a hand-held fetcher and a fake clock, so that downloads end
 * when a test says so and waits of many seconds pass at once. The fixture builds an avatar image
 * with a disabled spinner below it and puts its own fetcher in the loader. A test then calls
 * LoadIMG, looks up the recorded address, answers or fails the request by its index, and steps
 * frames before it checks the icon, the spinner and the picture store. Pictures are told apart by
 * their size, which is why the tests hand out differently sized ones.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/Config_Server.h"
#include "core/GS.h"
#include "engine/Engine.h"
#include "engine/platform/Reachability.h"
#include "engine/render/PictureStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "shell/picture/IMGLoader.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/ScratchDir.h"

namespace {

// PNG bytes of a w×h picture.
std::string Png(int w, int h) {
  // The surface is saved to a scratch file and read back whole, because callers need the encoded
  // bytes as a server would send them. The red fill of 200, 40, 40 matters to the drawing test,
  // which looks for it on the screen.
  ScratchDir dir;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
  std::string file = dir.file("p.png");
  IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Holds each request until the test answers it, in any order.
struct Fetches {
  // Entry i of both lists belongs to the same request, so answer(i) and fail(i) finish the
  // download of urls[i].
  std::vector<std::string> urls;
  std::vector<std::function<void(const eng::HttpResult&)>> done;
  HttpFetcher fetcher() {
    // The function keeps a pointer to this object, not a copy of it, so the object has to stay in
    // place while the loader may still fetch.
    return [this](const std::string& url, const eng::HttpOptions&, std::function<void(const eng::HttpResult&)> d) {
      urls.push_back(url);
      done.push_back(std::move(d));
    };
  }
  // An index with no request behind it throws from at(), which ends the test instead of calling a
  // callback that does not exist.
  void answer(std::size_t i, const std::string& body) { done.at(i)({true, 200, body, ""}); }
  void fail(std::size_t i) { done.at(i)({false, 0, "", "Couldn't connect to server"}); }
};

class IMGLoaderTest : public ::testing::Test {
 protected:
  IMGLoaderTest() {
    picture = engine.scenes().sceneRoot()->AddChild("Avatar");
    picture->AddComponent<eng::Image>("Dashboard/avatar");
    loader = picture->AddComponent<IMGLoader>();
    auto* spinner = picture->AddChild("Spinner")->AddComponent<eng::Image>("Shell/spinner");
    // Off at the start, so that a spinner found on later was switched on by a load.
    spinner->SetEnabled(false);
    loader->preloader = spinner;
    // Set before the first frame and before any load, so the loads in these tests go to the
    // recorded lists.
    loader->fetch = fetches.fetcher();
    engine.Step(kFrame);
  }
  bool spinning() const { return loader->preloader.get()->enabled(); }
  std::string sprite() const { return loader->icon.get()->sprite; }
  // The size of the picture the icon shows, {0, 0} when it shows none of the store's.
  std::pair<int, int> shownSize() const {
    SDL_Surface* s = eng::PictureStore::Find(sprite());
    return s ? std::pair{s->w, s->h} : std::pair{0, 0};
  }

  static constexpr double kFrame = 0.05;
  eng::FakeClock clock;
  eng::Engine engine;
  // Declared after the engine and the clock because members are built in the order of their
  // declaration and this one is built from both.
  FrameStepper step{engine, clock, kFrame};
  Fetches fetches;
  eng::GameObject* picture;
  IMGLoader* loader;
};

TEST_F(IMGLoaderTest, DownloadedPictureReplacesTheDefaultAndStopsTheSpinner) {
  loader->LoadIMG("https://pics.example/asha.png", false);
  // Checked before any frame has run: the spinner comes on within the call itself.
  EXPECT_TRUE(spinning());
  ASSERT_EQ(fetches.urls, std::vector<std::string>{"https://pics.example/asha.png"});
  fetches.answer(0, Png(4, 3));
  // Two frames of 0.05 s give the loader time to take the answer up.
  step.Advance(0.1);
  EXPECT_FALSE(spinning());
  EXPECT_TRUE(loader->isLoaded);
  EXPECT_EQ(shownSize(), (std::pair{4, 3}));
}

TEST_F(IMGLoaderTest, DisabledComponentDoesNothingNotEvenTheSpinner) {
  loader->SetEnabled(false);
  loader->LoadIMG("https://pics.example/asha.png", false);
  step.Advance(0.2);
  EXPECT_TRUE(fetches.urls.empty());
  EXPECT_FALSE(spinning());
  EXPECT_EQ(sprite(), "Dashboard/avatar");
}

TEST_F(IMGLoaderTest, OfflineLeavesThePictureAsItIs) {
  // The second argument makes this the offline case. The same call with false sends a request, as
  // the first test shows.
  loader->LoadIMG("https://pics.example/asha.png", true);
  step.Advance(0.2);
  EXPECT_TRUE(fetches.urls.empty());
  EXPECT_FALSE(spinning());
  EXPECT_FALSE(loader->isLoaded);
  EXPECT_EQ(sprite(), "Dashboard/avatar");
}

TEST_F(IMGLoaderTest, TheLatestRequestWinsWhicheverFinishesLast) {
  for (bool olderFinishesLast : {true, false}) {
    SCOPED_TRACE(olderFinishesLast ? "older answer last" : "older answer first");
    // Starts both lists afresh, so that index 0 is the old request and index 1 the new one in
    // either round.
    fetches = {};
    loader->fetch = fetches.fetcher();
    loader->LoadIMG("https://pics.example/old.png", false);
    loader->LoadIMG("https://pics.example/new.png", false);
    ASSERT_EQ(fetches.urls.size(), 2u);
    if (olderFinishesLast) {
      // The newer picture is 6 by 6 and the older 2 by 2, so the size shown at the end tells whose
      // answer was kept.
      fetches.answer(1, Png(6, 6));
      step.Advance(0.1);
      fetches.answer(0, Png(2, 2));
    } else {
      fetches.answer(0, Png(2, 2));
      step.Advance(0.1);
      fetches.answer(1, Png(6, 6));
    }
    step.Advance(0.1);
    EXPECT_EQ(shownSize(), (std::pair{6, 6}));
    EXPECT_FALSE(spinning());
  }
}

TEST_F(IMGLoaderTest, FailedDownloadsAreRetriedAfterAGrowingPause) {
  loader->LoadIMG("https://pics.example/asha.png", false);
  // The pause doubles from one second and is held at 30, where doubling 16 would give 32. The
  // second 30 shows that it stays there.
  const double pauses[] = {1, 2, 4, 8, 16, 30, 30};
  for (std::size_t i = 0; i < std::size(pauses); ++i) {
    fetches.fail(i);
    // Looks 0.1 s before the pause ends and again 0.05 s after it. For the first pause that means
    // one request at 0.9 s and two at 1.05 s.
    step.Advance(pauses[i] - 0.1);
    EXPECT_EQ(fetches.urls.size(), i + 1) << "retried before " << pauses[i] << " s";
    step.Advance(0.15);
    ASSERT_EQ(fetches.urls.size(), i + 2) << "not retried after " << pauses[i] << " s";
    EXPECT_TRUE(spinning());
  }
  for (const auto& url : fetches.urls) EXPECT_EQ(url, "https://pics.example/asha.png");
  // Seven failures have led to an eighth request, which has index 7.
  fetches.answer(std::size(pauses), Png(3, 3));
  step.Advance(0.1);
  EXPECT_EQ(shownSize(), (std::pair{3, 3}));
}

TEST_F(IMGLoaderTest, DisablingEndsTheRetries) {
  loader->LoadIMG("https://pics.example/asha.png", false);
  fetches.fail(0);
  loader->SetEnabled(false);
  // Five seconds is well past the first pause of one second, so a retry still waiting would show
  // up as a second address.
  step.Advance(5);
  EXPECT_EQ(fetches.urls.size(), 1u);
}

TEST_F(IMGLoaderTest, OnlyHttpAndHttpsPicturesAreFetched) {
  // The list covers other schemes, a bare path and an empty string. The https address with a user
  // name and password in it is refused too, although its scheme is allowed.
  for (const char* url : {"file:///etc/passwd", "ftp://pics.example/a.png", "javascript:alert(1)", "pics/asha.png",
                          "wss://pics.example/a.png", "https://user:pw@pics.example/a.png", ""}) {
    loader->LoadIMG(url, false);
    step.Advance(0.1);
    EXPECT_FALSE(spinning()) << url;
  }
  EXPECT_TRUE(fetches.urls.empty());
  // The refusals must not leave the loader stuck: a plain http address afterwards is still
  // fetched.
  loader->LoadIMG("http://pics.example/a.png", false);
  EXPECT_EQ(fetches.urls.size(), 1u);
}

TEST_F(IMGLoaderTest, AnAnswerThatIsNoPictureLeavesTheSpinnerAndIsNotRetried) {
  loader->LoadIMG("https://pics.example/asha.png", false);
  fetches.answer(0, "<html>not found</html>");
  // Longer than the longest retry pause of 30 s, so a retry at any stage of the back-off would
  // have been seen.
  step.Advance(40);
  EXPECT_TRUE(spinning());
  EXPECT_FALSE(loader->isLoaded);
  EXPECT_EQ(sprite(), "Dashboard/avatar");
  EXPECT_EQ(fetches.urls.size(), 1u);
}

TEST_F(IMGLoaderTest, PicturePrefixGoesInFrontWhileOnline) {
  Config_Server config{DeploymentConfig{}};
  config.S3URL = "https://cdn.example/pp/";
  // Inst points at a local object, so it has to be cleared again before the test returns.
  Config_Server::Inst = &config;
  auto* state = engine.scenes().persistentRoot()->AddChild("State");
  state->AddComponent<GS>();
  engine.Step(kFrame);
  for (auto mode : {eng::ReachabilityMode::Online, eng::ReachabilityMode::Offline}) {
    // The mode is set through a static call and not on this engine, which is why it is put back to
    // Auto after the loop.
    eng::Reachability::SetMode(mode);
    loader->LoadIMG("asha.png", false);
  }
  eng::Reachability::SetMode(eng::ReachabilityMode::Auto);
  Config_Server::Inst = nullptr;
  // Offline the bare name is no URL at all: refused, not fetched.
  EXPECT_EQ(fetches.urls, std::vector<std::string>{"https://cdn.example/pp/asha.png"});
}

TEST_F(IMGLoaderTest, ADownloadedPictureIsDrawn) {
  // Centred and 200 units wide and high, so that the pixel in the middle of the screenshot falls
  // inside the picture.
  picture->rect().Place({0.5f, 0.5f}, {0, 0}, {200, 200});
  loader->LoadIMG("https://pics.example/asha.png", false);
  fetches.answer(0, Png(8, 8));  // solid red
  step.Advance(0.1);
  ScratchDir dir;
  const std::string shot = dir.file("shot.png");
  ASSERT_TRUE(engine.Screenshot(shot));
  SDL_Surface* drawn = IMG_Load(shot.c_str());
  ASSERT_NE(drawn, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  const int cx = rgba->w / 2, cy = rgba->h / 2;
  // The pitch is the length of a row in bytes and RGBA32 takes four bytes a pixel, so px[0], px[1]
  // and px[2] are red, green and blue. The limits leave room around the 200, 40, 40 of the source.
  const auto* px = static_cast<const Uint8*>(rgba->pixels) + cy * rgba->pitch + cx * 4;
  EXPECT_GT(px[0], 150);  // red, not the stand-in of a missing sprite
  EXPECT_LT(px[1], 90);
  EXPECT_LT(px[2], 90);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(drawn);
}

TEST_F(IMGLoaderTest, PicturesAreFreedWithTheirImage) {
  // Counts are compared with this starting value, so pictures already in the store do not matter.
  const auto before = eng::PictureStore::count();
  loader->LoadIMG("https://pics.example/a.png", false);
  fetches.answer(0, Png(2, 2));
  loader->LoadIMG("https://pics.example/b.png", false);
  fetches.answer(1, Png(3, 3));
  step.Advance(0.1);
  EXPECT_EQ(eng::PictureStore::count(), before + 1);  // the first one went when the second came
  picture->Destroy();
  // A frame runs after Destroy before the store is counted again.
  engine.Step(kFrame);
  EXPECT_EQ(eng::PictureStore::count(), before);
}

}  // namespace
