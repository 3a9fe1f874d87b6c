#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace eng {
class GameObject;
class WebViewPlugin;
}  // namespace eng

// Shows a web page (registration, terms and conditions) in the native web view that the plugin
// lays over this panel below its "ButtonStrip", whose close button stays usable. The panel is
// hidden at scale 0 and shown at scale 1; the back key closes it while it is shown. Only http
// and https pages are opened.
class WebViewLoad : public eng::Component {
 public:
  static inline WebViewLoad* Inst = nullptr;

  eng::Ref<eng::GameObject> webPanel;
  eng::Ref<eng::GameObject> buttonStrip;

  // The strip's height in screen pixels, rounded.
  static int PixelShift(float stripHeight, float scaleFactor);

  void Awake() override;
  void OnDestroy() override;

  // The server chooser's registration page.
  void OpenRegistrationForm();
  // The operator's terms-and-conditions page (a deployment setting).
  void TermsCondition();
  void OpenWebView(const std::string& url);
  void CloseWebView();

 private:
  // The plugin object: on first use its activity is set and its instance made, then kept.
  static eng::WebViewPlugin& Plugin();
  void OnBack();

  eng::Event<>::Id backSub_ = 0;
};
