#pragma once
#include <string>

#include "core/EventEnvelope.h"
#include "core/ScreenHandlers.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

// The dispatcher of every server event: reads the envelope's "en" and hands its "data" to the
// handler its owner registered (EventDispatcher). Core owns the sign-in answer, the forced
// re-login, chip updates, settings and the shell's events; each game registers its own at
// install. App-wide; only the first instance works.
class SocketEventReceiver : public eng::Component {
 public:
  static constexpr double kSceneDelay = 0.3;
  static constexpr double kLoginErrorDelay = 0.5;
  static constexpr char kPleaseWait[] = "Please wait..";
  static constexpr char kUnreadableSignIn[] = "The server's answer could not be read. Please try again.";

  static inline SocketEventReceiver* Inst = nullptr;
  // Handlers of the shell's screens, bound at install.
  static inline ScreenHandlers screens;

  // The sign-in answer named a table but did not return to it: the dashboard leaves it first.
  bool isLTSend = false;
  bool isERROR = false;

  // Registers the events core owns; idempotent.
  static void InstallRows();

  void Awake() override;
  void OnDestroy() override;

  // Dispatches one envelope; a missing key throws and ends only this event.
  void ReceiveData(const EventEnvelope& e);
  // The server's settings answer: the first of "mu", "su", "vibrate", "p_notification" present.
  void SET_SETTING_DATA(const EventEnvelope& data);

  eng::Routine loadScene(std::string sceneName);
  eng::Routine loadSceneLogin(EventEnvelope data);

  // For the handlers of every owner. Opening the overlay from a handler marks it, so that the
  // overlay closes again when that handler fails.
  static void OpenOverlay();
  static void CloseOverlay();
  // Lobby answers whose success the server shows otherwise: only a refusal ("msg") reaches the
  // lobby, after the overlay closes.
  static void Refusal(const HandlerSlots::DataSlot& slot, const EventEnvelope& data);
  static void LoadNow(const std::string& sceneName);
  static const std::string& ActiveScene();

 private:
  // Inline cases of more than one step.
  void SignInAnswer(const EventEnvelope& data);
  void SignIn(const EventEnvelope& data);
  void BackToSignIn(const EventEnvelope& refusal);
  void ReturnToTable(const EventEnvelope& data, const std::string& tbid);
  void ForcedRelogin();
  void ChipUpdate(const EventEnvelope& data);
  void ChipsChanged(const EventEnvelope& data);
  void RoomAlert(const EventEnvelope& data);
  // The part of shared event `en` that the screen now shown handles, if any.
  static void PassOnToScene(const std::string& en, const EventEnvelope& data);

  int responseSub_ = 0;
};
