#pragma once
#include <string>

#include "engine/scene/Component.h"

class LudoBoxProperty;

// The home-arrival effect: a burst of the colour over the Destination, by state name
// ("BlueHome", "RedHome", "GreenHome", "YellowHome").
class HomeBlast : public eng::Component {
 public:
  static constexpr float kSeconds = 0.7f;

  std::string lastState;

  void Play(const std::string& state);
  // The state for a colour name; none for another name.
  void PlayFor(const std::string& tokeColor, const LudoBoxProperty* at);
  void Update() override;
  bool playing() const { return left_ > 0; }

 private:
  float left_ = 0;
};
