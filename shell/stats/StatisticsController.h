#pragma once
#include <string>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class Text;
}

// The statistics popup of a lobby: the player's name, chips and country and the wins and losses
// of the lobby's game, from the server's "MP" answer; the figures can be shared. The component
// sits on the popup object itself, which is hidden at scale 0.
class StatisticsController : public eng::Component {
 public:
  static constexpr char kShareTitle[] = "Hey I Play E Information";

  static inline StatisticsController* Inst = nullptr;

  eng::Ref<eng::Text> userName;
  eng::Ref<eng::Text> chips;
  eng::Ref<eng::Text> nationality;
  eng::Ref<eng::Text> win;
  eng::Ref<eng::Text> lose;

  void Awake() override;
  void OnDestroy() override;

  void OnReceiveMPData(const EventEnvelope& data);
  void OnShareClick();
  void onClickClose();

  // The figures as shown, as the share message carries them.
  EventEnvelope ShareFigures() const;

 private:
  // The counter keys' prefix of the active lobby's game; "" outside the three lobbies.
  static std::string GameOfActiveLobby();
  static void Click();
};
