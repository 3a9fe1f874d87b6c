#pragma once
#include <string>

#include "core/ScreenSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class AudioSource;
}

// Plays the win and lose jingles of Ludo and Tambola on its own audio source when the "SOUND"
// setting is on. At those two tables the source stays muted until the table's result has
// arrived: each table binds its winner flag ("isWinner" in its game's handlers; unbound reads as
// no result yet).
class WinningSound : public eng::Component {
 public:
  static inline WinningSound* Inst = nullptr;

  std::string WinLudo = "Sounds/win_ludo";
  std::string winTambola = "Sounds/win_tambola";
  std::string LoseLudo = "Sounds/lose_ludo";
  std::string LoseTambola = "Sounds/lose_tambola";
  eng::Ref<eng::AudioSource> ThisAudio;
  bool OnMusic = true;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void PlaySound(const std::string& clip);

 private:
  // The winner flag of the table `sceneName` is, or nullptr outside the two tables.
  static const ScreenSlot<bool()>* WinnerFlagOf(const std::string& sceneName);
};
