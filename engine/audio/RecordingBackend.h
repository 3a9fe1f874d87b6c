#pragma once
#include <array>
#include <string>
#include <unordered_map>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"

namespace eng {

// Plays nothing: a channel is busy for the clip's length of game time (a loop until halted),
// so tests stepping the engine see sounds start and end as they would.
class RecordingBackend : public AudioBackend {
 public:
  // Length given to a clip whose file is missing or cannot be measured.
  static constexpr double kUnknownLength = 1.0;

  int Start(const std::string& file, bool loop, float volume) override;
  void Halt(int channel) override;
  bool Busy(int channel) const override;
  void SetVolume(int, float) override {}
  bool recording() const override { return true; }
  std::size_t decoded() const override { return 0; }
  // Recorded clips run on game time, which already stands still while paused.
  void SetPaused(bool) override {}

  // Seconds of sound in a .wav or .ogg (Vorbis) file; kUnknownLength when it cannot tell.
  static double Length(const std::string& file);

 private:
  struct Channel {
    bool busy = false;
    bool loop = false;
    double endsAt = 0;
  };
  std::array<Channel, Audio::kChannels> channels_{};
  std::unordered_map<std::string, double> lengths_;
};

}  // namespace eng
