// The coin store end to end: the client binary, headless and scripted, signs in against the test
// server, opens the store from the dashboard and shows the server's plans. The last frame, with
// the store open, is kept as CoinStoreFlow/store/store.png among the test artifacts.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ClientRun.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/TestServer.h"

namespace {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

ojson Rules() {
  const ojson signIn = {{"tbid", ""},       {"_id", "u-7"},   {"ult", "$req.ult"}, {"chips", 25000},
                        {"un", "$req.username"}, {"pp", ""}, {"winChips", "0"},
                        {"activeGames", ojson::array({{{"name", "Ludo"}, {"status", true}},
                                                      {{"name", "Tambola"}, {"status", true}},
                                                      {{"name", "Teenpatti"}, {"status", true}}})}};
  const ojson plans = ojson::array({{{"chips", 500}, {"amount", 10}, {"_id", "p1"}},
                                    {{"chips", "\"5000\""}, {"amount", 99}, {"_id", "p2"}},
                                    {{"chips", 50000}, {"amount", "749"}, {"_id", "p3"}}});
  return ojson::array({
      {{"on", "LGN"}, {"then", ojson::array({{{"res", "SP"}, {"after", 0.2}, {"data", signIn}}})}},
      {{"on", "PD"}, {"then", ojson::array({{{"res", "PD"}, {"after", 0.2}, {"data", {{"plan_details", plans}}}}})}},
  });
}

// The share of pixels, sampled on a grid, that differ between two PNGs of one size.
double Changed(const std::string& a, const std::string& b) {
  SDL_Surface* first = IMG_Load(a.c_str());
  SDL_Surface* second = IMG_Load(b.c_str());
  double share = -1;
  if (first && second && first->w == second->w && first->h == second->h) {
    SDL_Surface* x = SDL_ConvertSurfaceFormat(first, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* y = SDL_ConvertSurfaceFormat(second, SDL_PIXELFORMAT_RGBA32, 0);
    int samples = 0, changed = 0;
    for (int row = 0; row < x->h; row += 4)
      for (int col = 0; col < x->w; col += 4, ++samples) {
        auto at = [&](SDL_Surface* s) { return static_cast<const Uint32*>(s->pixels)[row * (s->pitch / 4) + col]; };
        changed += at(x) != at(y);
      }
    share = static_cast<double>(changed) / samples;
    SDL_FreeSurface(x);
    SDL_FreeSurface(y);
  }
  SDL_FreeSurface(first);
  SDL_FreeSurface(second);
  return share;
}

TEST(CoinStoreFlow, TheStoreButtonAsksForThePlansAndTheAnswersPlansAppear) {
  SKIP_WITHOUT_TEST_SERVER();
  auto server = TestServer::WithScenario({{"rules", Rules()}});
  ScratchDir dir;
  const std::string shots = ClientRun::ArtifactDir("CoinStoreFlow", "store");
  const ClientRun run = ClientRun::Start(
      *server, dir.file("data"), dir.path(), "CoinStoreFlow", "store", 60,
      {"when scene Login within 20", "at 0.5 type UserName asha", "at 0.8 type Password s3cret", "at 1.1 tap GUEST",
       "when scene GameSelection within 20", "at 1.5 tap CoinStore", "when visible CoinStoreCell within 10",
       "at 0.5 quit"},
      {"--screenshot", shots + "/store.png"});
  ASSERT_EQ(run.status, 0) << run.log;
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"Splace", "Login", "GameSelection"}));

  const auto asked = server->Requests("PD");
  ASSERT_EQ(asked.size(), 1u) << run.log;
  EXPECT_EQ(asked[0]["payload"]["data"], json({{"uid", "u-7"}}));

  const auto tap = run.log.find("input: tap CoinStore");
  ASSERT_NE(tap, std::string::npos);
  EXPECT_EQ(run.log.find("(not reachable)", tap), std::string::npos) << "the store button did not take the tap";
  EXPECT_NE(run.log.find("coin store: 3 packs listed", tap), std::string::npos) << run.log;
  // The store covers the dashboard in the last frame.
  EXPECT_GT(Changed(shots + "/GameSelection.png", shots + "/store.png"), 0.3);
}

}  // namespace
