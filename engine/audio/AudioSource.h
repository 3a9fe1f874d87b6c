#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {

// A sound emitter on an object: its clip plays on enable when playOnAwake is set, stops when
// the source is disabled or destroyed. A muted source keeps time but is silent, so a sound
// started muted is heard from the moment the source is unmuted.
class AudioSource : public Component {
 public:
  std::string clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;

  // Plays `clip` from the start, cutting off the one this source was playing.
  void Play();
  // Plays another clip once over whatever this source is playing.
  void PlayOneShot(const std::string& oneShot);
  // Stops the clip and every one-shot.
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  std::shared_ptr<Component> Clone() const override;

 private:
  float effectiveVolume() const;
  void applyVolume();
  int start(const std::string& what, bool looping);

  int voice_ = -1;
  std::vector<int> oneShots_;
  float appliedVolume_ = -1;
};

}  // namespace eng
