/*
 * Keeps a full-screen cover that has no time-out: once opened, it stays until CloseLoadingScreen
 * sets its scale back to 0. Awake takes the image from child 0 and the text from child 1, and the
 * other methods do without either if it is missing. Update turns the spinner and opens the cover
 * when OpenScreenFromDashboard is set, unless the socket opens first and clears the flag.
 */
#include "shell/loading/LudoLoading.h"

#include "core/SocketHandler.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LudoLoading::Awake() {
  Inst = this;
  auto* spinner = gameObject().GetChild(0);
  auto* line = gameObject().GetChild(1);
  LoaderImage = spinner ? spinner->GetComponent<eng::Image>() : nullptr;
  text = line ? line->GetComponent<eng::Text>() : nullptr;
  if (!LoaderImage || !text) eng::LogWarning("LudoLoading: overlay without its spinner or text");
  openedSub_ = SocketHandler::OnSocketOpened.Subscribe([this] { OpenScreenFromDashboard = false; });
}

void LudoLoading::OnDestroy() {
  SocketHandler::OnSocketOpened.Unsubscribe(openedSub_);
  if (Inst == this) Inst = nullptr;
}

void LudoLoading::Update() {
  if (auto* spinner = LoaderImage.get()) spinner->gameObject().rect().rotation += kSpinStep;
  if (OpenScreenFromDashboard) {
    OpenScreenFromDashboard = false;
    OpenLoadingScreen(kPleaseWait);
  }
}

void LudoLoading::OpenLoadingScreen(const std::string& str) {
  if (auto* line = text.get()) line->text = str;
  auto& rect = gameObject().rect();
  // An overlay that is already up only gets its new text.
  if (rect.scale.x == 0 && rect.scale.y == 0) rect.SetScale(1);
}

void LudoLoading::CloseLoadingScreen() { gameObject().rect().SetScale(0); }

bool LudoLoading::showing() const { return !gameObject().rect().hidden(); }
