#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/time/Routine.h"

// Signs the player in without a screen: at start-up with the stored identity (or sends a
// first-time player to "Login"), again 2 s after every re-open of the link, and signs out.
// App-wide, on its own object; a later copy removes itself. Main thread only.
class LoginProccess : public eng::Component {
 public:
  static constexpr double kCheckPeriod = 1.0;
  static constexpr double kReSignInDelay = 2.0;
  static constexpr double kSceneDelay = 0.3;
  static constexpr char kCheckTimer[] = "CheckAndLogin";
  static constexpr char kPleaseWait[] = "Please wait..";

  static inline LoginProccess* Inst = nullptr;

  std::string ID;   // stored "UID"
  std::string Ult;  // login type: "", "guest", "google", "FB", "GOOGLE" (a Google answer on its way)
  // The Facebook identity; no Facebook sign-in fills them, so they go out empty.
  std::string Name, EmailID, Picurl;
  std::string AT, Permissions;  // stored "AT" and "PER"

  void Awake() override;
  void OnDestroy() override;

  // The sign-in answer hands over the stored login type.
  void SetUlt(const std::string& ult) { Ult = ult; }

  // The automatic sign-in: waits for the network and the link, then acts once by login type.
  void CheckAndLogin();
  // The first-run path (no identity: "Login" behind the overlay) or the stored-credentials "LGN".
  void LoginGuest();
  // The plugin's silent Google sign-in; its answer reaches GoogleLoginListener.
  void GoogleLogin();
  void OnGetCallFromSocketOpen();
  // Forgets the identity and every setting but the sign-out marks, and closes the link, whose
  // re-open then leads to "Login".
  void LogOut();

  eng::Routine loadScene(std::string sceneName);
  eng::Routine setSP();

  // Whether the automatic check is still waiting to act.
  bool checking() const;

 private:
  // The repeating check: the first call this frame, then every second until it acts.
  void StartChecking();

  eng::Event<>::Id reopenSub_ = 0;
};
