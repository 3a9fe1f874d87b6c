#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

// Plays named sprite sequences on its object's Image, in game time. Enabling it (or its object)
// restarts the default state. A state without frames shows nothing: the image is disabled.
class Animator : public Component {
 public:
  struct State {
    std::vector<std::string> frames;  // sprite paths, shown in turn
    float fps = 12;
    bool loop = true;
    std::string next;  // a one-shot state goes on to this one when done; empty: holds its last frame
  };

  std::string defaultState;

  void AddState(const std::string& name, State state);
  bool HasState(const std::string& name) const { return states_.count(name) > 0; }
  // Starts a state from its first frame; an unknown name is logged and changes nothing.
  void Play(const std::string& name);
  const std::string& state() const { return current_; }
  int frame() const { return frame_; }
  // A one-shot state without a next state has shown its last frame.
  bool finished() const;

  void OnEnable() override;
  void Update() override;
  std::shared_ptr<Component> Clone() const override { return CloneAs<Animator>(*this); }

 private:
  void show();

  std::map<std::string, State> states_;
  std::string current_;
  double elapsed_ = 0;
  int frame_ = 0;
};

}  // namespace eng
