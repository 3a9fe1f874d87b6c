#pragma once
#include <string>

#include "core/NetworkCheck.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace eng {
class Image;
}

// Downloads a player's picture by URL into the image of its object, with a spinner meanwhile.
// The latest request wins: a new LoadIMG ends the download still running. A failed download is
// tried again after a pause that doubles from 1 s up to 30 s, until it succeeds or the component
// is disabled. Only http and https URLs are fetched.
class IMGLoader : public eng::Component {
 public:
  static constexpr double kFirstRetryPause = 1;
  static constexpr double kMaxRetryPause = 30;
  static constexpr char kCheckUrl[] = "Check__URL______________________PICURL+_________________";

  eng::Ref<eng::Image> icon;
  eng::Ref<eng::Image> preloader;
  bool isLoaded = false;
  HttpFetcher fetch = DefaultHttpFetcher();

  // The pause before the next attempt after `failures` failed ones in a row (1, 2, 4 ... 30 s).
  static double RetryPause(int failures);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Fetches `url` (behind the picture prefix while online) unless the component is disabled;
  // with `offline` only the spinner blinks and the picture stays as it is.
  void LoadIMG(const std::string& url, bool offline);
  void ShowPreLoader(bool show);

 private:
  eng::Routine Download(std::string url, bool offline);
  // Shows a downloaded picture; false when the bytes are no picture.
  bool Show(const std::string& bytes);
  void ReleasePicture();

  eng::RoutineId running_ = 0;
  std::string picture_;  // the sprite path of the picture shown, "" before one
};
