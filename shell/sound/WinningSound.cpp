/*
 * Plays result jingles on its own source and keeps that source muted at the two tables unless the
 * winner flag reads true. Muting and playing are separate: Update refreshes the mute, while
 * PlaySound checks only the sound setting.
 */
#include "shell/sound/WinningSound.h"

#include "core/LudoHandlers.h"
#include "core/SceneNames.h"
#include "core/TambolaHandlers.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "shell/sound/SoundManager.h"

void WinningSound::Awake() { Inst = this; }

void WinningSound::Start() { ThisAudio = gameObject().GetComponent<eng::AudioSource>(); }

void WinningSound::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

const ScreenSlot<bool()>* WinningSound::WinnerFlagOf(const std::string& sceneName) {
  if (sceneName == SceneNames::LudoPlay) return &LudoHandlers::screens.GameManager.isWinner;
  if (sceneName == SceneNames::TambolaPlay) return &TambolaHandlers::screens.TambolaMatchController.isWinner;
  return nullptr;
}

void WinningSound::Update() {
  auto* source = ThisAudio.get();
  const auto* flag = WinnerFlagOf(eng::Engine::Get().scenes().activeSceneName());
  // Outside the two tables the early return leaves the mute as it last was.
  if (!source || !flag) return;
  // bound() is tested first, so an unbound slot is never called and simply mutes.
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
