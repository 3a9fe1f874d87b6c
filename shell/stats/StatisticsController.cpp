/*
 * Fills a lobby's statistics popup from a server answer and shares the figures by reading them
 * back from the text fields, so what is shared is what is on display. The active scene's name
 * picks which game's counters are read, so the answer has to be handled while that lobby is still
 * active.
 */
#include "shell/stats/StatisticsController.h"

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SceneNames.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/share/ShareController.h"
#include "shell/sound/SoundManager.h"

namespace {

// A field that was not set or is already gone is skipped, so the remaining figures still appear.
void Set(const eng::Ref<eng::Text>& field, const std::string& value) {
  if (auto* text = field.get()) text->text = value;
}

std::string Shown(const eng::Ref<eng::Text>& field) {
  auto* text = field.get();
  return text ? text->text : std::string();
}

}  // namespace

void StatisticsController::Awake() {
  Inst = this;
}

void StatisticsController::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

std::string StatisticsController::GameOfActiveLobby() {
  const std::string& scene = eng::Engine::Get().scenes().activeSceneName();
  if (scene == SceneNames::LudoDashBoard) return "ludo";
  if (scene == SceneNames::TambolaDashBoard) return "tambola";
  // The Teen Patti lobby goes by two spellings; either one is that lobby.
  if (scene == SceneNames::TeenpattiDashBoard || scene == SceneNames::TeenPattiDashBoard) return "teenpatti";
  return "";
}

void StatisticsController::OnReceiveMPData(const EventEnvelope& data) {
  Set(userName, BasicStuff::Read(data, "un"));
  Set(chips, BasicStuff::Read(data, "Chips"));
  Set(nationality, BasicStuff::Read(data, "country"));
  const std::string game = GameOfActiveLobby();
  // Outside the three lobbies the name, chips and country are still updated, while win and lose
  // keep their old text.
  if (game.empty()) return;
  // Both counters are read before either is shown.
  const EventEnvelope& counters = BasicStuff::At(data, "counters");
  // In the Ludo lobby the keys are ludo_hw and ludo_hl. If the second read throws, the wins on
  // display still belong with the losses beside them.
  const std::string wins = BasicStuff::Read(counters, game + "_hw");
  const std::string losses = BasicStuff::Read(counters, game + "_hl");
  Set(win, wins);
  Set(lose, losses);
}

EventEnvelope StatisticsController::ShareFigures() const {
  return {{"User Name", Shown(userName)},
          {"Blance", Shown(chips)},
          {"Nationality", Shown(nationality)},
          {"GameWin", Shown(win)},
          {"GameLost", Shown(lose)}};
}

void StatisticsController::Click() {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->ButtonClick);
}

void StatisticsController::OnShareClick() {
  Click();
  auto* share = ShareController::Inst;
  if (!share) {
    eng::LogWarning("StatisticsController: no share service, nothing shared");
    return;
  }
  const GS* gs = GS::Inst;
  // Without GS the link part is empty and the figures are shared all the same.
  share->Share(ShareFigures().dump(), gs ? gs->playStoreLink : std::string(), kShareTitle);
}

void StatisticsController::onClickClose() {
  Click();
  gameObject().rect().SetScale(0);
}
