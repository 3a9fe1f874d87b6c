/*
 * Shows and hides a cover by setting its object's scale, and keeps at most one time-out routine
 * going, whose id is in waiting_. Each open stops the old wait before it starts a new one, and a
 * close stops it too, so an old time-out cannot close a later opening. Awake finds the two
 * children by index, and Update turns the spinner and acts on OpenScreenFromDashboard.
 */
#include "shell/loading/LoadingOverlay.h"

#include "core/SocketHandler.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LoadingOverlay::Awake() {
  Inst = this;
  auto* spinner = gameObject().GetChild(0);
  auto* line = gameObject().GetChild(1);
  LoaderImage = spinner ? spinner->GetComponent<eng::Image>() : nullptr;
  text = line ? line->GetComponent<eng::Text>() : nullptr;
  if (!LoaderImage || !text) eng::LogWarning("LudoLoading: overlay without its spinner or text");
  openedSub_ = SocketHandler::OnSocketOpened.Subscribe([this] { OpenScreenFromDashboard = false; });
}

void LoadingOverlay::OnDestroy() {
  // The handler holds `this`, so it must not outlive the component.
  SocketHandler::OnSocketOpened.Unsubscribe(openedSub_);
  if (Inst == this) Inst = nullptr;
}

void LoadingOverlay::Update() {
  if (auto* spinner = LoaderImage.get()) spinner->gameObject().rect().rotation += kSpinStep;
  if (OpenScreenFromDashboard) {
    // Cleared first so that one request opens once; an open on each frame would keep restarting
    // the time-out.
    OpenScreenFromDashboard = false;
    OpenLoadingScreen(kPleaseWait);
  }
}

void LoadingOverlay::OpenLoadingScreen(const std::string& str) { OpenLoadingScreen(str, nullptr); }

void LoadingOverlay::OpenLoadingScreen(const std::string& str, std::function<void()> onNoAnswer) {
  if (auto* line = text.get()) line->text = str;
  auto& rect = gameObject().rect();
  if (rect.scale.x == 0 && rect.scale.y == 0) rect.SetScale(1);
  StopWaiting();
  waiting_ = StartCoroutine(WaitForAnswer(std::move(onNoAnswer)));
}

void LoadingOverlay::CloseLoadingScreen() {
  StopWaiting();
  gameObject().rect().SetScale(0);
}

void LoadingOverlay::StopWaiting() {
  if (waiting_) StopCoroutine(waiting_);
  waiting_ = 0;
}

eng::Routine LoadingOverlay::WaitForAnswer(std::function<void()> onNoAnswer) {
  co_await eng::WaitForSecondsRealtime(answerTimeout);
  eng::LogWarning("loading overlay: nothing came in " + std::to_string(answerTimeout) + " s, closing it");
  if (onNoAnswer) {
    // With the id still set, an open from inside onNoAnswer would make StopWaiting stop this very
    // routine while it runs.
    waiting_ = 0;  // the caller may open the overlay again
    gameObject().rect().SetScale(0);
    onNoAnswer();
    co_return;
  }
  // Still stoppable here: an open meanwhile keeps the overlay up.
  if (auto* line = text.get()) line->text = kNoAnswer;
  co_await eng::WaitForSecondsRealtime(kNoAnswerShown);
  waiting_ = 0;
  gameObject().rect().SetScale(0);
}

bool LoadingOverlay::showing() const { return !gameObject().rect().hidden(); }
