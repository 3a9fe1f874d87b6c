/*
 * Turns clip paths into sounds on numbered channels of a backend that can be swapped while the
 * engine runs. Play checks the path, finds the file through a cache, starts it on the backend and
 * gives the sound a new handle. Stop, Playing and SetVolume look that handle up and then act on
 * its channel. The owner array and the voices map describe the same sounds from two sides, so they
 * must change together.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/platform/Log.h"
#include "engine/platform/ResourcePath.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
// At 2000 entries the first 1000 are erased, so the record holds 1001 after this push.
void Record(std::vector<std::string>& record, const std::string& clip) {
  if (record.size() >= Audio::kRecordLimit)
    record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(Audio::kRecordLimit / 2));
  record.push_back(clip);
}
}  // namespace

struct Audio::Impl {
  struct Voice {
    int channel;
    std::string clip;
    bool heard;
  };

  std::unique_ptr<AudioBackend> backend;
  int nextHandle = 1;
  // Lets Play find and drop the ended voice when a channel is reused, which keeps voices at no
  // more than one per channel.
  std::array<int, kChannels> owner{};  // the handle playing on each channel, 0 for none
  std::unordered_map<int, Voice> voices;
  std::string root = TEZRO_RESOURCES;
  std::unordered_map<std::string, std::optional<std::string>> files;
  std::vector<std::string> played;
  std::vector<std::string> heard;

  Voice* live(int handle) {
    auto found = voices.find(handle);
    return found == voices.end() ? nullptr : &found->second;
  }

  const std::optional<std::string>& fileOf(const std::string& clip) {
    auto found = files.find(clip);
    if (found != files.end()) return found->second;
    // A miss is stored too, so a missing clip searches the disk and logs once until the root
    // changes.
    auto& file = files[clip] = ResolveClip(clip, root);
    if (!file) LogWarning("no sound file for " + clip);
    return file;
  }

  void markHeard(Voice& voice) {
    voice.heard = true;
    if (backend->recording()) Record(heard, voice.clip);
  }
};

Audio::Audio() : impl_(std::make_unique<Impl>()) { impl_->backend = std::make_unique<RecordingBackend>(); }

void Audio::OpenDevice() {
  auto& s = *impl_;
  if (!s.backend->recording()) return;
  auto mixer = MixerBackend::Open();
  if (!mixer) return;
  s.backend = std::move(mixer);
  // Channel numbers belong to the old backend; a handle kept across the swap would act on an
  // unrelated sound. nextHandle runs on, so old handles match nothing new.
  s.owner.fill(0);
  s.voices.clear();
}

Audio::~Audio() = default;

int Audio::Play(const std::string& clip, bool loop, float volume) {
  auto& s = *impl_;
  if (!ResourcePath::IsSafe(clip)) {
    LogError("refusing a sound path that leaves the resources");
    return -1;
  }
  const auto& file = s.fileOf(clip);
  // Headless runs record a clip even without its file, so game code can be tested without assets.
  if (!file && !s.backend->recording()) return -1;
  volume = std::clamp(volume, 0.0f, 1.0f);
  int channel = s.backend->Start(file.value_or(""), loop, volume);
  // The channel indexes owner below, so one out of range must not get past here.
  if (channel < 0 || channel >= kChannels) {
    LogWarning("no free channel for " + clip);
    return -1;
  }
  auto& slot = s.owner[static_cast<std::size_t>(channel)];
  // If handle 7 ended on channel 3 and the next handle is 12, voice 7 goes and owner[3] becomes
  // 12. An unowned channel holds 0, which is no handle, so nothing is erased.
  s.voices.erase(slot);  // that sound has ended: its channel was free
  slot = s.nextHandle++;
  auto& voice = s.voices[slot] = Impl::Voice{channel, clip, false};
  if (s.backend->recording()) Record(s.played, clip);
  if (volume > 0) s.markHeard(voice);
  return slot;
}

void Audio::Stop(int handle) {
  auto& s = *impl_;
  auto* voice = s.live(handle);
  if (!voice) return;
  s.backend->Halt(voice->channel);
  s.owner[static_cast<std::size_t>(voice->channel)] = 0;
  s.voices.erase(handle);
}

bool Audio::Playing(int handle) const {
  auto* voice = impl_->live(handle);
  // A sound that ended by itself keeps its voice until its channel is reused, so the backend must
  // be asked as well.
  return voice && impl_->backend->Busy(voice->channel);
}

void Audio::SetVolume(int handle, float volume) {
  auto& s = *impl_;
  auto* voice = s.live(handle);
  if (!voice || !s.backend->Busy(voice->channel)) return;
  volume = std::clamp(volume, 0.0f, 1.0f);
  s.backend->SetVolume(voice->channel, volume);
  if (volume > 0 && !voice->heard) s.markHeard(*voice);
}

void Audio::SetResourceRoot(std::string root) {
  impl_->root = std::move(root);
  // Cached files and misses were found under the old root.
  impl_->files.clear();
}

bool Audio::recording() const { return impl_->backend->recording(); }

void Audio::SetPaused(bool paused) { impl_->backend->SetPaused(paused); }

const std::vector<std::string>& Audio::played() const { return impl_->played; }

std::size_t Audio::decodedClips() const { return impl_->backend->decoded(); }

const std::vector<std::string>& Audio::heard() const { return impl_->heard; }

std::optional<std::string> Audio::ResolveClip(std::string_view clip, const std::string& resources) {
  std::error_code error;
  // The .wav wins when both files exist.
  for (const char* extension : {".wav", ".ogg"}) {
    auto file = ResourcePath::Resolve(clip, extension, resources);
    if (file && fs::is_regular_file(*file, error)) return fs::canonical(*file, error).string();
  }
  return std::nullopt;
}

}  // namespace eng
