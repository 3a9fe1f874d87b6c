/*
 * Plays effect clips through one audio source and switches the background music. Start caches the
 * source from its own object, and the public play methods all end in play(), which replaces the
 * clip on that source. The music is polled in Update, so a changed setting takes effect without
 * any notification.
 */
#include "shell/sound/SoundManager.h"

#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

std::vector<std::string> SoundManager::DefaultChatClips() {
  std::vector<std::string> clips;
  for (int i = 0; i < kChatClips; ++i) clips.push_back("Sounds/chat_" + std::to_string(i));
  return clips;
}

bool SoundManager::KeepsMusicAsItIs(const std::string& sceneName) {
  for (const char* scene : {SceneNames::TambolaPlay, SceneNames::LudoPlay, SceneNames::GameSelection,
                            SceneNames::Splace, SceneNames::Login})
    if (sceneName == scene) return true;
  return false;
}

bool SoundManager::SoundOn() { return eng::Settings::GetInt(SettingsKeys::SOUND) == 1; }

void SoundManager::Awake() { Inst = this; }

void SoundManager::Start() { ThisAudio = gameObject().GetComponent<eng::AudioSource>(); }

void SoundManager::OnDestroy() {
  // A newer instance may already have taken Inst, so only the current holder clears it.
  if (Inst == this) Inst = nullptr;
}

void SoundManager::Update() {
  if (KeepsMusicAsItIs(eng::Engine::Get().scenes().activeSceneName())) return;
  eng::GameObject* parent = gameObject().parent();
  // The music source belongs to the parent object, and a missing parent or source is skipped.
  // OnMusic true with "SOUND" at 0 still disables it.
  if (auto* music = parent ? parent->GetComponent<eng::AudioSource>() : nullptr) music->SetEnabled(OnMusic && SoundOn());
}

void SoundManager::play(const std::string& clip) {
  eng::AudioSource* source = ThisAudio.get();
  if (!source) {
    eng::LogWarning("SoundManager: no audio source for " + clip);
    return;
  }
  source->clip = clip;
  source->Play();
}

void SoundManager::PlaySound(const std::string& clip) {
  if (SoundOn()) play(clip);
}

void SoundManager::PlaySoundTeenPatti(const std::string& clip) { play(clip); }

void SoundManager::PlayChatClip(int id) {
  // The sign is tested before the cast, since a negative id would turn into a huge index. With the
  // ten default clips, 0 to 9 pass and 10 is logged.
  if (id < 0 || static_cast<std::size_t>(id) >= chatAudio.size()) {
    eng::LogWarning("SoundManager: no chat clip " + std::to_string(id));
    return;
  }
  PlaySound(chatAudio[id]);
}
