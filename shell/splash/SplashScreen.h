#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class GameObject;
class Text;
}

// The start-up screen: once the server chooser has answered, either prompts for an app update
// (forced: only the update button; optional: update or later) or has the link created.
class SplashScreen : public eng::Component {
 public:
  static inline SplashScreen* Inst = nullptr;

  eng::Ref<eng::GameObject> foceFullyUpdate;  // forced-update panel, hidden at scale 0
  eng::Ref<eng::GameObject> SimpleUpdate;     // optional-update panel, hidden at scale 0
  std::string updateURL;                      // the store link
  eng::Ref<eng::Text> status;                 // the line under the loading bar

  static constexpr char kLoading[] = "Loading...";
  static constexpr char kRetrying[] = "Cannot reach the server. Retrying...";
  // The update popup's buttons, shared with the scene that builds them.
  static constexpr char kUpdate[] = "Update";
  static constexpr char kLater[] = "Later";

  void Awake() override;
  void OnDestroy() override;

  // The chooser's answer. A missing store link reads as "" and a missing or unreadable flag as
  // false, so the splash never stays waiting on a malformed answer.
  void CheckForVersionUpdate(const nlohmann::json& data);
  // Every button of the screen, by its name: plays the click, then acts on the names it knows.
  void OnButton(const std::string& name);
  // Opens the store link (http and https only); the app stays here.
  void onClickApplicationUpdate();
  // Hides the optional panel and starts the connection.
  void onclickLaterUpdate();
  // The server chooser keeps failing (the status line says so), or answers again.
  void ShowChooserFailing(bool failing);

 private:
  static void CreateLink();
};
