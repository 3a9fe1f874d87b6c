#pragma once
#include <optional>
#include <string>

#include "core/EventEnvelope.h"
#include "engine/time/Routine.h"
#include "ludo/lobby/RoomWaitingScreen.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

// The waiting screen of a private room's creator: the room code with sharing, the players as
// they join, the start countdown the server starts ("PTT", a ring and a seconds text), the
// time-over popup, and Play, which asks the server to start the game ("PLAYL"). The countdown
// survives a pause of the app. One per lobby scene, on "PlayerFindingScreenCreate".
class CreateSearchingPlayer : public RoomWaitingScreen {
 public:
  static constexpr char kShareText[] = "Hey! Come join my game in Ludo Tezro. Enter my room code : ";
  static constexpr char kShareTitle[] = "Room Join Code";

  static inline CreateSearchingPlayer* Inst = nullptr;

  eng::Ref<eng::Text> codeText;
  std::string randomString;
  eng::RoutineId cancleTimer = 0;  // the ring's routine, 0 when none runs
  // Set in the scene.
  eng::Ref<eng::Image> timerFill;
  eng::Ref<eng::Text> timerText;
  eng::Ref<eng::GameObject> timerObject;
  eng::Ref<eng::GameObject> timerOverObject;
  int Startsec = 0;

  void Awake() override;
  void OnDestroy() override;

  void setRandomstring(const std::string& bootValue);
  void onSelectButton(const std::string& btnName);
  void OnReceivePTT_StartTimers(const EventEnvelope& data);
  // Stops the ring (full again); the seconds text goes on. True: there was a screen to stop.
  bool stopTimer();
  void OnReceivePTT_T_R_Event();
  void onClickTimerOverBackBtn();
  // On resume: closes the overlay and restarts the countdown with the seconds left after the
  // pause. True: there was a screen to restore.
  bool DisplayCurrentSec();

  // "JT": another player joined the room.
  static void setJTData(const EventEnvelope& data);

  static constexpr char kTimerOverBack[] = "TimerOverBackBtn";

 private:
  // The ring and the seconds text from `sec`; with no time left, a finished countdown.
  void StartCountdown(int sec);
  eng::Routine Ring(float sec);
  void SetGameStartTxt(int sec);
  void SetTime();
  void ShowSeconds();
};
