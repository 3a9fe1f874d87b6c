/*
 * Keeps one audio source for the spoken numbers and registers itself as Inst, where the match
 * controller finds it.
 */
#include "tambola/table/NumberSoundGenerate.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "shell/sound/SoundManager.h"

std::vector<std::string> NumberSoundGenerate::DefaultClips() {
  std::vector<std::string> clips;
  for (int n = 1; n <= kNumbers; ++n) clips.push_back("Tambola/Numbers/" + std::to_string(n));
  return clips;
}

void NumberSoundGenerate::Awake() { Inst = this; }

void NumberSoundGenerate::Start() {
  auto* source = gameObject().GetComponent<eng::AudioSource>();
  if (!source) {
    // An added source must stay silent until PlaySound gives it a clip.
    source = gameObject().AddComponent<eng::AudioSource>();
    source->playOnAwake = false;
  }
  ThisAudio = source;
}

void NumberSoundGenerate::OnDestroy() {
  // Cleared only while it still points here, so a newer instance stays registered.
  if (Inst == this) Inst = nullptr;
}

void NumberSoundGenerate::PlaySound(const std::string& clip) {
  auto* source = ThisAudio.get();
  if (!SoundManager::SoundOn() || !source) return;
  source->clip = clip;
  source->Play();
}
