/*
 * Plays sounds through SDL2_mixer on a fixed number of channels. Open brings up SDL audio, the
 * mixer and the channels in turn, and the destructor takes them down in reverse. Start looks a
 * file up in chunks_, decodes it on first use and puts it on a free channel, whose number the
 * other methods take; numbers out of range are ignored.
 */
#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"

namespace eng {

namespace {
// Rounds to the mixer's scale of 0 to 128: 0.3 gives 38.4, plus 0.5 is 38.9, cut to 38.
int mixVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }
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
    // SDL audio was already up at this point, so it is shut down again before giving up.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(Audio::kChannels);
  return std::unique_ptr<MixerBackend>(new MixerBackend());
}

MixerBackend::~MixerBackend() {
  // Channels stop first, since a playing one still reads its chunk.
  Mix_HaltChannel(-1);
  for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::chunk(const std::string& file) {
  if (auto found = chunks_.find(file); found != chunks_.end()) return found->second;
  Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
  if (!loaded) LogError("cannot decode " + file + ": " + Mix_GetError());
  // A file that failed stays cached as null so it is not decoded and logged again each time.
  chunks_[file] = loaded;
  return loaded;
}

int MixerBackend::Start(const std::string& file, bool loop, float volume) {
  Mix_Chunk* sound = file.empty() ? nullptr : chunk(file);
  if (!sound) return -1;
  // The argument -1 asks for any free channel; when none is free the answer is -1, which valid
  // rejects.
  int channel = Mix_GroupAvailable(-1);
  if (!valid(channel)) return -1;
  // The volume goes first so the channel's last volume is never heard.
  Mix_Volume(channel, mixVolume(volume));
  return Mix_PlayChannel(channel, sound, loop ? -1 : 0);
}

void MixerBackend::Halt(int channel) {
  if (valid(channel)) Mix_HaltChannel(channel);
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
