/*
 * Plays a jingle clip on request and, on every update at a game table, mutes or unmutes the source
 * from that table's winner flag, so a jingle started early runs silently until the flag reads
 * true.
 */
#include "shell/sound/WinningSound.h"

#include "core/GameRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "shell/sound/SoundManager.h"

void WinningSound::Awake() { Inst = this; }

void WinningSound::Start() { ThisAudio = gameObject().GetComponent<eng::AudioSource>(); }

void WinningSound::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

const ScreenSlot<bool()>* WinningSound::WinnerFlagOf(const std::string& sceneName) {
  const GameEntry* game = GameRegistry::AtTable(sceneName);
  return game ? game->resultIn : nullptr;
}

void WinningSound::Update() {
  auto* source = ThisAudio.get();
  const auto* flag = WinnerFlagOf(eng::Engine::Get().scenes().activeSceneName());
  // Without a flag for the active scene, the mute state stays as it last was.
  if (!source || !flag) return;
  source->mute = !(flag->bound() && (*flag)());
}

void WinningSound::PlaySound(const std::string& clip) {
  if (!SoundManager::SoundOn()) return;
  auto* source = ThisAudio.get();
  if (!source) {
    eng::LogWarning("WinningSound: no audio source for " + clip);
    return;
  }
  source->clip = clip;
  source->Play();
}
