/*
 * Takes the server chooser's answer through static hooks and decides whether the link is created
 * at once or waits behind an update panel. While the forced panel is shown, its button only opens
 * the store link and creates no connection; on the optional one, Later hides the panel and creates
 * it.
 */
#include "shell/splash/SplashScreen.h"

#include "core/BasicStuff.h"
#include "core/Config_Server.h"
#include "core/GS.h"
#include "core/SocketHandler.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/sound/SoundManager.h"

namespace {

// Gives "" both for a link that cannot be read and for one the browser would not open, so callers
// only test for empty.
std::string StoreLink(const nlohmann::json& data) {
  std::string link;
  try {
    link = BasicStuff::Read(data, {"config", "ANDROID_STORE_LINK"});
  } catch (const ReadError& e) {
    eng::LogWarning(std::string("chooser answer: no store link: ") + e.what());
    return "";
  }
  if (!link.empty() && !eng::Browser::IsOpenable(link)) {
    eng::LogWarning("chooser answer: the store link is not an http or https link; ignored");
    return "";
  }
  return link;
}

bool Flag(const nlohmann::json& data, const char* key) {
  try {
    return BasicStuff::ReadBool(data, key);
  } catch (const ReadError& e) {
    eng::LogWarning(std::string("chooser answer: ") + e.what() + "; taken as false");
    return false;
  }
}

void Show(const eng::Ref<eng::GameObject>& panel) {
  if (auto* p = panel.get()) p->rect().SetScale(1);
}

}  // namespace

void SplashScreen::Awake() {
  Inst = this;
  eng::Screen::SetOrientation(eng::Orientation::Portrait);
  // Goes through Inst instead of capturing this, so the static hook holds no pointer to a
  // destroyed screen; with no screen left, the link is created without a prompt.
  Config_Server::CheckForVersionUpdate = [](const nlohmann::json& answer) {
    if (Inst)
      Inst->CheckForVersionUpdate(answer);
    else
      CreateLink();
  };
  Config_Server::ReportChooserFailing = [](bool failing) {
    if (Inst) Inst->ShowChooserFailing(failing);
  };
}

void SplashScreen::ShowChooserFailing(bool failing) {
  if (auto* line = status.get()) line->text = failing ? kRetrying : kLoading;
}

void SplashScreen::OnDestroy() {
  // Another screen has taken over Inst and set its own hooks; clearing them here would cut it off
  // from the chooser.
  if (Inst != this) return;
  Inst = nullptr;
  Config_Server::ReportChooserFailing = nullptr;
  // Without this screen the chooser's answer creates the link at once.
  Config_Server::CheckForVersionUpdate = nullptr;
}

void SplashScreen::CheckForVersionUpdate(const nlohmann::json& data) {
  updateURL = StoreLink(data);
  // Copied even when no update is due, because the statistics popup shares this link.
  if (auto* gs = GS::Inst) gs->playStoreLink = updateURL;
  if (!Flag(data, "updateVersion")) {
    CreateLink();
    return;
  }
  // Reached only with updateVersion true. Then versionUpdate true forces the update, while false,
  // missing or unreadable gives the optional panel.
  Show(Flag(data, "versionUpdate") ? foceFullyUpdate : SimpleUpdate);
}

void SplashScreen::OnButton(const std::string& name) {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->ButtonClick);
  if (name == kUpdate) onClickApplicationUpdate();
  else if (name == kLater) onclickLaterUpdate();
}

void SplashScreen::onClickApplicationUpdate() {
  if (updateURL.empty()) {
    eng::LogWarning("no store link to open");
    return;
  }
  eng::Browser::Open(updateURL);
}

void SplashScreen::onclickLaterUpdate() {
  if (auto* panel = SimpleUpdate.get()) panel->rect().SetScale(0);
  CreateLink();
}

void SplashScreen::CreateLink() {
  if (SocketHandler::Inst)
    SocketHandler::Inst->Create();
  else
    eng::LogError("no connection manager to create the link");
}
