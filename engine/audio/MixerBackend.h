#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

// The sound card through SDL2_mixer; each file is decoded once and kept.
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
  void SetPaused(bool paused) override;

 private:
  MixerBackend() = default;
  Mix_Chunk* chunk(const std::string& file);

  std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace eng
