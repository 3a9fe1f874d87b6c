#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Plays clips by resource path ("Dashboard/click" is resources/Dashboard/click.wav, or .ogg),
// on SDL2_mixer once OpenDevice found a device, or else (headless, no device, or before the
// device is opened) on a backend that only records what was played and keeps each clip's
// channel busy for the clip's length of game time.
class Audio {
 public:
  static constexpr int kChannels = 32;

  Audio();
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Starts a clip on a free channel; returns a handle for Stop/Playing/SetVolume (never reused,
  // so a stale handle cannot stop another sound), -1 when it could not play.
  int Play(const std::string& clip, bool loop = false, float volume = 1);
  void Stop(int handle);
  bool Playing(int handle) const;
  // 0 silences a sound that keeps playing (a muted source); raising it again makes it heard.
  void SetVolume(int handle, float volume);

  // Moves to SDL2_mixer when an audio device opens; sounds started before keep no channel there.
  void OpenDevice();
  // Whether this is the recording backend.
  bool recording() const;
  // Pauses every playing sound while the app is in the background.
  void SetPaused(bool paused);
  // Each record keeps at most this many clips: when full, the older half goes, so a long
  // headless run does not grow with every sound.
  static constexpr std::size_t kRecordLimit = 2000;
  // Recording backend: the clips that were started, in order (the latest, see kRecordLimit).
  const std::vector<std::string>& played() const;
  // Recording backend: the clips that became audible (started at a volume above 0, or raised
  // above 0 while still playing), in order (the latest, see kRecordLimit).
  const std::vector<std::string>& heard() const;

  // How many clips are held decoded in memory now.
  std::size_t decodedClips() const;

  // The folder clips are found in: the built-in resources unless the app or a test says otherwise.
  void SetResourceRoot(std::string root);

  // The file a clip path names, only below `root`; nullopt for a path that is absolute, climbs
  // out (also through a link), or names no .wav/.ogg file.
  static std::optional<std::string> ResolveClip(std::string_view clip, const std::string& root = TEZRO_RESOURCES);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
