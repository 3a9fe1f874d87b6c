/*
 * Runs the deal of TeenPattiAnimationController on a bare scene, where DeckTable hands over a deck
 * and two seats through its overrides. It checks that the cards land with their sounds, that the
 * deck then hides, and that the routine runs on a little longer before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/SettingsKeys.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "teenpatti/table/TablePrefabs.h"
#include "teenpatti/table/TableLook.h"
#include "teenpatti/table/TeenPattiAnimationController.h"
#include "teenpatti/table/TeenPattiPlayerController.h"
#include "tests/support/ShellHarness.h"

namespace {

// The animations on a table of their own: a deck and the seats it gives, nothing else.
class DeckTable : public TeenPattiAnimationController {
 public:
  eng::Ref<eng::GameObject> deck;
  std::vector<eng::Ref<TeenPattiPlayerController>> seats;

 protected:
  eng::GameObject* DealDeck() override { return deck.get(); }
  const std::vector<eng::Ref<TeenPattiPlayerController>>& DealSeats() override { return seats; }
};

TEST(TeenPattiAnimations, TheDealServesTheSeatsItsTableGivesFromItsDeck) {
  ShellHarness app;
  TablePrefabs::Register(app.engine.prefabs());
  // The landings are counted by their sounds, and a deal with the sound off plays none.
  eng::Settings::SetInt(SettingsKeys::SOUND, 1);
  auto* root = app.engine.scenes().sceneRoot();
  auto* table = root->AddChild("Table")->AddComponent<DeckTable>();
  table->deck = root->AddChild("Deck");
  for (int n = 0; n < 2; ++n) {
    auto* seat = root->AddChild("Seat" + std::to_string(n));
    auto* cards = seat->AddChild("Cards");
    cards->rect().SetScale(0);
    // The cards start at scale 0, so they can pass as shown only once the deal has brought them
    // up.
    for (int s = 0; s < TeenPattiPlayerController::kSlots; ++s) cards->AddChild("Card" + std::to_string(s))->rect().SetScale(0);
    table->seats.emplace_back(seat->AddComponent<TeenPattiPlayerController>());
  }
  app.Frame();
  table->seats[0].get()->seatindex = 1;
  table->seats[1].get()->seatindex = 2;

  const eng::RoutineId deal = table->dealingCardAnimation();
  EXPECT_FLOAT_EQ(table->deck.get()->rect().scale.x, TeenPattiAnimationController::kDeckScale);
  // Two seats at half a second each make a deal of 1.0 s. At 0.9 s the cards are down but the
  // routine still runs; 0.2 s more takes it past the end.
  app.Advance(0.9);
  for (auto& ref : table->seats)
    for (int s = 0; s < TeenPattiPlayerController::kSlots; ++s) EXPECT_TRUE(TableLook::Shown(ref.get()->slot(s)));
  const auto& played = app.engine.audio().played();
  EXPECT_EQ(std::count(played.begin(), played.end(), "Sounds/dealing_cards"), 6);
  EXPECT_TRUE(table->deck.get()->rect().hidden()) << "the deck goes once every card has landed";
  EXPECT_TRUE(TeenPattiAnimationController::Running(deal)) << "the deal lasts half a second a seat";
  app.Advance(0.2);
  EXPECT_FALSE(TeenPattiAnimationController::Running(deal));
}

}  // namespace
