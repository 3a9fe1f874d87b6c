/*
 * Plays sound files through SDL2_mixer, with one decoded chunk owned per busy channel. Open brings
 * the audio system up and the destructor takes it down in reverse. Start decodes a file and hands
 * its chunk to playing_, from where Halt, the destructor or a later Start frees it. No callback
 * reports the end of a sound; finished channels are found by polling.
 */
#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"

namespace eng {

namespace {
// Adding a half rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 and becomes 90,
// not 89.
int mixVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }
// Also keeps out -1, which SDL_mixer takes to mean every channel.
bool valid(int channel) { return channel >= 0 && channel < Audio::kChannels; }
}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWarning(std::string("no audio device (") + SDL_GetError() + "); sounds are only recorded");
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    LogWarning(std::string("no audio device (") + Mix_GetError() + "); sounds are only recorded");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Matches the mixer's channel count to the size of playing_, which channel numbers index.
  Mix_AllocateChannels(Audio::kChannels);
  return std::unique_ptr<MixerBackend>(new MixerBackend());
}

MixerBackend::~MixerBackend() {
  // Playback stops before the chunks are freed, and they are freed while the mixer is still open.
  Mix_HaltChannel(-1);
  for (int channel = 0; channel < Audio::kChannels; ++channel) release(channel);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::decode(const std::string& file) {
  if (broken_.contains(file)) return nullptr;
  Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
  if (!loaded) {
    LogError("cannot decode " + file + ": " + Mix_GetError());
    broken_.insert(file);
  }
  return loaded;
}

void MixerBackend::release(int channel) {
  auto& chunk = playing_[static_cast<std::size_t>(channel)];
  if (!chunk) return;
  Mix_FreeChunk(chunk);
  // Cleared so that a second release does nothing.
  chunk = nullptr;
}

void MixerBackend::releaseFinished() {
  for (int channel = 0; channel < Audio::kChannels; ++channel)
    if (Mix_Playing(channel) == 0) release(channel);
}

std::size_t MixerBackend::decoded() const {
  std::size_t held = 0;
  for (auto* chunk : playing_) held += chunk != nullptr;
  return held;
}

int MixerBackend::Start(const std::string& file, bool loop, float volume) {
  // Must come before a channel is picked: storing the new chunk over a finished one would leak it.
  releaseFinished();
  Mix_Chunk* sound = file.empty() ? nullptr : decode(file);
  if (!sound) return -1;
  int channel = Mix_GroupAvailable(-1);
  // The volume goes first so the channel's last volume is never heard.
  if (valid(channel)) Mix_Volume(channel, mixVolume(volume));
  if (!valid(channel) || Mix_PlayChannel(channel, sound, loop ? -1 : 0) != channel) {
    // The chunk is not in playing_ yet, so nothing else would free it.
    Mix_FreeChunk(sound);
    return -1;
  }
  playing_[static_cast<std::size_t>(channel)] = sound;
  return channel;
}

void MixerBackend::Halt(int channel) {
  if (!valid(channel)) return;
  Mix_HaltChannel(channel);
  release(channel);
}

bool MixerBackend::Busy(int channel) const { return valid(channel) && Mix_Playing(channel) != 0; }

void MixerBackend::SetVolume(int channel, float volume) {
  if (valid(channel)) Mix_Volume(channel, mixVolume(volume));
}

void MixerBackend::SetPaused(bool paused) {
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace eng
