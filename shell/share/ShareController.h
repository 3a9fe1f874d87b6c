#pragma once
#include <string>

#include "engine/scene/Component.h"

// Hands a text with a link to the phone's share sheet, so the player can send a room code, an
// invitation or their statistics through any app. Nothing comes back.
class ShareController : public eng::Component {
 public:
  static inline ShareController* Inst = nullptr;

  // The chooser titled `header` with the text `msg` + " " + `URL`.
  static std::string ShareText(const std::string& msg, const std::string& URL);

  void Awake() override;
  void OnDestroy() override;

  void Share(const std::string& msg, const std::string& URL, const std::string& header);
};
