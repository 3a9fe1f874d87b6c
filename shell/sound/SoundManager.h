#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class AudioSource;
}

// The app-wide player of short sound effects, on its own audio source, and the switch of the
// background music (the audio source of this object's parent) in the lobbies. Obeys the
// "SOUND" setting, read at every call: 1 is on, anything else (never written included) is off.
// Clips are resource paths; the defaults are the app's own generated tones.
class SoundManager : public eng::Component {
 public:
  static inline SoundManager* Inst = nullptr;

  std::string DiceRoll = "Sounds/dice_roll";
  std::string TimeOut = "Sounds/time_out";
  std::string Timer = "Sounds/timer";
  std::string MoveToken = "Sounds/move_token";
  std::string ButtonClick = "Sounds/button_click";
  std::string UserTurn = "Sounds/user_turn";
  std::string TokenKill = "Sounds/token_kill";
  std::string TokenSafe = "Sounds/token_safe";
  std::string ReachHome = "Sounds/reach_home";
  std::string DealngCards = "Sounds/dealing_cards";
  std::string WinSound = "Sounds/win";
  // One per canned chat message, in the order the server lists the messages.
  std::vector<std::string> chatAudio = DefaultChatClips();
  std::string EarlyFive = "Sounds/early_five";
  std::string TopLine = "Sounds/top_line";
  std::string BottomLine = "Sounds/bottom_line";
  std::string MiddleLine = "Sounds/middle_line";
  std::string FourCorners = "Sounds/four_corners";
  std::string FullHouse = "Sounds/full_house";
  eng::Ref<eng::AudioSource> ThisAudio;
  // Whether the game screens want the background music.
  bool OnMusic = true;

  static constexpr int kChatClips = 10;
  static std::vector<std::string> DefaultChatClips();
  // The screens in which the music is left as the previous screen had it.
  static bool KeepsMusicAsItIs(const std::string& sceneName);
  // The "SOUND" setting is on.
  static bool SoundOn();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Plays `clip` from the start on this manager's source when sound is on, cutting off the
  // clip still playing there.
  void PlaySound(const std::string& clip);
  // The same whatever the setting (Teen Patti's button clicks).
  void PlaySoundTeenPatti(const std::string& clip);
  // The clip of canned chat message `id` (when sound is on); an id without a clip is logged.
  void PlayChatClip(int id);

 private:
  void play(const std::string& clip);
};
