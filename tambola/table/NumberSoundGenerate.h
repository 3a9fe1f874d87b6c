#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class AudioSource;
}

// Speaks the called numbers: element n-1 of numberAudio is the clip of n.
class NumberSoundGenerate : public eng::Component {
 public:
  static constexpr int kNumbers = 90;

  static inline NumberSoundGenerate* Inst = nullptr;

  std::vector<std::string> numberAudio = DefaultClips();
  eng::Ref<eng::AudioSource> ThisAudio;

  static std::vector<std::string> DefaultClips();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Plays `clip` while the "SOUND" setting is on, cutting off the number still being spoken.
  void PlaySound(const std::string& clip);
};
