/*
 * Lets a scene object play one main clip plus overlapping one-shots through the engine's Audio,
 * holding just the handles that Audio returns. Play and PlayOneShot go through start, which checks
 * the source and passes on the volume after mute. Update carries later field changes to the sounds
 * still running, and disabling or destroying the source stops them. Without an Engine these calls
 * play nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"

namespace eng {

namespace {
Audio* audio() { return Engine::Exists() ? &Engine::Get().audio() : nullptr; }
}  // namespace

float AudioSource::effectiveVolume() const { return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

int AudioSource::start(const std::string& what, bool looping) {
  Audio* a = audio();
  if (!a || what.empty()) return -1;
  if (!isActiveAndEnabled()) {
    LogWarning("cannot play " + what + " on a disabled audio source");
    return -1;
  }
  applyVolume();  // what already plays follows the same mute
  return a->Play(what, looping, effectiveVolume());
}

void AudioSource::Play() {
  if (Audio* a = audio()) a->Stop(voice_);
  voice_ = start(clip, loop);
}

void AudioSource::PlayOneShot(const std::string& oneShot) {
  Audio* a = audio();
  // Handles of finished one-shots are dropped here, so the list does not grow with each new sound.
  if (a) std::erase_if(oneShots_, [a](int handle) { return !a->Playing(handle); });
  if (int handle = start(oneShot, false); handle >= 0) oneShots_.push_back(handle);
}

void AudioSource::Stop() {
  if (Audio* a = audio()) {
    a->Stop(voice_);
    for (int handle : oneShots_) a->Stop(handle);
  }
  voice_ = -1;
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  Audio* a = audio();
  if (!a) return false;
  return a->Playing(voice_) || std::any_of(oneShots_.begin(), oneShots_.end(), [a](int h) { return a->Playing(h); });
}

// The fields are public, so a change of mute or volume is picked up here, once a frame.
void AudioSource::applyVolume() {
  Audio* a = audio();
  float wanted = effectiveVolume();
  // appliedVolume_ starts at -1, which the clamped volume cannot equal, so the first call goes
  // through.
  if (!a || wanted == appliedVolume_) return;
  appliedVolume_ = wanted;
  a->SetVolume(voice_, wanted);
  for (int handle : oneShots_) a->SetVolume(handle, wanted);
}

void AudioSource::Update() { applyVolume(); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

// Copies the settings but not the handles, so stopping the copy leaves the original's sounds
// alone.
std::shared_ptr<Component> AudioSource::Clone() const {
  auto copy = std::make_shared<AudioSource>();
  copy->clip = clip;
  copy->volume = volume;
  copy->loop = loop;
  copy->mute = mute;
  copy->playOnAwake = playOnAwake;
  return copy;
}

}  // namespace eng
