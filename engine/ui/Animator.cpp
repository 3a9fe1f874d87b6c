/*
 * Turns elapsed game time into a frame index of the current state and writes that frame's sprite
 * to the Image. Play resets the clock and shows frame 0 at once; Update then touches the image
 * only when the index changes.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace eng {

void Animator::AddState(const std::string& name, State state) { states_[name] = std::move(state); }

void Animator::Play(const std::string& name) {
  if (!HasState(name)) {
    LogWarning("animator on " + gameObject().path() + " has no state \"" + name + "\"");
    return;
  }
  current_ = name;
  elapsed_ = 0;
  frame_ = 0;
  show();
}

bool Animator::finished() const {
  auto found = states_.find(current_);
  if (found == states_.end()) return true;
  const State& s = found->second;
  return !s.loop && s.next.empty() && frame_ + 1 >= static_cast<int>(s.frames.size());
}

void Animator::OnEnable() {
  if (HasState(defaultState)) Play(defaultState);
}

void Animator::Update() {
  auto found = states_.find(current_);
  if (found == states_.end()) return;
  const State& s = found->second;
  int count = static_cast<int>(s.frames.size());
  if (count == 0 || !(s.fps > 0)) return;
  elapsed_ += Time::deltaTime();
  // The small addition stops a sum just short of a frame boundary from falling a frame behind: at
  // 10 fps, 0.29999999 s gives 2.9999999, which then floors to 3.
  int at = static_cast<int>(std::floor(elapsed_ * s.fps + 1e-6));
  if (at >= count && !s.loop) {
    // A one-shot state that names itself as next does not restart; it holds its last frame.
    if (!s.next.empty() && s.next != current_) {
      std::string next = s.next;
      Play(next);
      return;
    }
    at = count - 1;
  }
  at %= count;
  if (at != frame_) {
    frame_ = at;
    show();
  }
}

void Animator::show() {
  auto* image = gameObject().GetComponent<Image>();
  if (!image) return;
  const auto& frames = states_[current_].frames;
  image->SetEnabled(!frames.empty());
  if (!frames.empty()) image->sprite = frames[static_cast<std::size_t>(frame_)];
}

}  // namespace eng
