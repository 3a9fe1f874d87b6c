#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Plays clips by resource path ("Dashboard/click"), on SDL2_mixer or, headless, on a backend
// that only records what was played.
class Audio {
 public:
  explicit Audio(bool headless);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Plays a clip once on a free channel; returns the channel, -1 when it could not play.
  int Play(const std::string& clip, bool loop = false, float volume = 1);
  void Stop(int channel);
  bool Playing(int channel) const;
  // Every clip that was started, in order (the recording backend keeps them all).
  const std::vector<std::string>& played() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
