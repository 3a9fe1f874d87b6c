/*
 * Runs each picture request as one coroutine whose id is kept in running_, so that LoadIMG can
 * stop the previous one before starting the next. Download checks the address, then fetches and
 * pauses in a loop until an answer arrives, and Show swaps the bytes into the image. The component
 * owns the stored sprite named by picture_ and gives it back to PictureStore on replacement or
 * destruction.
 */
#include "shell/picture/IMGLoader.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "core/GS.h"
#include "engine/net/Url.h"
#include "engine/platform/Log.h"
#include "engine/render/PictureStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace {

bool Fetchable(const std::string& url) {
  auto parsed = eng::Url::Parse(url);
  return parsed && (parsed->scheme == "http" || parsed->scheme == "https");
}

}  // namespace

double IMGLoader::RetryPause(int failures) {
  if (failures <= 1) return kFirstRetryPause;
  // Failures 1, 2, 3 give 1, 2, 4 s; the fifth gives 16 s, and the sixth would give 32 s and is
  // cut to 30. The inner limit keeps the exponent bounded however long the failures go on.
  return std::min(kMaxRetryPause, kFirstRetryPause * std::pow(2.0, std::min(failures - 1, 30)));
}

void IMGLoader::Awake() { icon = gameObject().GetComponent<eng::Image>(); }

void IMGLoader::OnDisable() {
  StopAllCoroutines();
  // The stopped routine cannot clear its own id, so it is done here.
  running_ = 0;
}

void IMGLoader::OnDestroy() { ReleasePicture(); }

void IMGLoader::LoadIMG(const std::string& url, bool offline) {
  if (!isActiveAndEnabled()) return;
  if (running_) StopCoroutine(running_);
  std::string full = GS::Inst ? GS::Inst->CheckURLContain(url) : url;
  running_ = StartCoroutine(Download(std::move(full), offline));
}

void IMGLoader::ShowPreLoader(bool show) {
  if (auto* spinner = preloader.get()) spinner->SetEnabled(show);
}

eng::Routine IMGLoader::Download(std::string url, bool offline) {
  eng::LogInfo(std::string(kCheckUrl) + url);
  ShowPreLoader(true);
  if (offline) {
    ShowPreLoader(false);
    co_return;
  }
  // Checked on the final address, after CheckURLContain has been applied in LoadIMG.
  if (!Fetchable(url)) {
    eng::LogWarning("IMGLoader: picture URL refused, not http or https");
    ShowPreLoader(false);
    co_return;
  }
  for (int failures = 0;;) {
    // Polled rather than awaited through a capturing condition: the answer outlives this frame.
    auto answer = std::make_shared<std::optional<eng::HttpResult>>();
    // The callback shares ownership of the answer, so a reply that comes after this routine was
    // stopped still writes to valid memory and is simply ignored.
    fetch(url, eng::HttpOptions{}, [answer](const eng::HttpResult& result) { *answer = result; });
    while (!answer->has_value()) co_await eng::NextFrame();
    if ((*answer)->ok) {
      if (Show((*answer)->body)) ShowPreLoader(false);
      break;
    }
    ++failures;
    eng::LogWarning("IMGLoader: picture download failed (" + (*answer)->error + "), attempt " +
                    std::to_string(failures));
    co_await eng::WaitForSecondsRealtime(RetryPause(failures));
  }
  running_ = 0;
}

bool IMGLoader::Show(const std::string& bytes) {
  // Stored before the old picture is released, so bytes that are no picture leave the current one
  // in place.
  auto sprite = eng::PictureStore::Add(bytes);
  if (!sprite) return false;
  isLoaded = true;
  ReleasePicture();
  picture_ = *sprite;
  if (auto* image = icon.get()) image->sprite = picture_;
  return true;
}

void IMGLoader::ReleasePicture() {
  if (!picture_.empty()) eng::PictureStore::Remove(picture_);
  // Clearing the path makes a second release do nothing.
  picture_.clear();
}
