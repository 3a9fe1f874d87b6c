/*
 * Builds the audio object tree. The nesting matters: SoundManager reaches the music through its
 * parent's audio source, so its object has to stay a child of the music object.
 */
#include "shell/sound/SoundObjects.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/WinningSound.h"

namespace {

eng::AudioSource* AddEffectSource(eng::GameObject& object) {
  auto* source = object.AddComponent<eng::AudioSource>();
  // Effect sources have no clip yet and should sound only when a manager plays one.
  source->playOnAwake = false;
  return source;
}

}  // namespace

void AddSoundObjects(eng::GameObject& parent) {
  auto* musicObject = parent.AddChild("BackgroundMusic");
  auto* music = musicObject->AddComponent<eng::AudioSource>();
  music->clip = "Sounds/music";
  music->loop = true;
  music->volume = 0.5f;
  music->SetEnabled(SoundManager::SoundOn());

  auto* effects = musicObject->AddChild("SoundManager");
  AddEffectSource(*effects);
  effects->AddComponent<SoundManager>();

  auto* jingles = parent.AddChild("WinningSound");
  AddEffectSource(*jingles);
  jingles->AddComponent<WinningSound>();
}
