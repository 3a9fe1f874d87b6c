#pragma once
#include <array>
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

// The sound card through SDL2_mixer. A clip is decoded when it starts and let go once it has
// ended, so a run holds decoded only what is playing (a game speaks 90 different numbers).
class MixerBackend : public AudioBackend {
 public:
  // nullptr, logged, when there is no audio device.
  static std::unique_ptr<MixerBackend> Open();
  ~MixerBackend() override;

  int Start(const std::string& file, bool loop, float volume) override;
  void Halt(int channel) override;
  bool Busy(int channel) const override;
  void SetVolume(int channel, float volume) override;
  bool recording() const override { return false; }
  std::size_t decoded() const override;
  void SetPaused(bool paused) override;

 private:
  MixerBackend() = default;
  Mix_Chunk* decode(const std::string& file);
  // Frees the clip a channel played once it no longer plays, or at once with `halted`.
  void release(int channel);
  void releaseFinished();

  std::array<Mix_Chunk*, Audio::kChannels> playing_{};
  // Files that cannot be decoded are not tried (and logged) again.
  std::unordered_set<std::string> broken_;
};

}  // namespace eng
