/*
 * Opens web pages in a native view sized to leave the panel's button strip uncovered. The
 * registration and terms methods only pick an address; both go through OpenWebView, which checks
 * it, measures the strip, shows the panel and then the native view. CloseWebView undoes both, and
 * the panel's scale is the only record of whether a page is open.
 */
#include "shell/share/WebViewLoad.h"

#include <cmath>

#include "core/Config_Server.h"
#include "engine/Engine.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Log.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WebViewPlugin.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Placement.h"

int WebViewLoad::PixelShift(float stripHeight, float scaleFactor) {
  // Adding one half before the cast rounds to the nearest pixel: 90 units at scale 1.25 are 112.5,
  // which becomes 113.
  return static_cast<int>(stripHeight * scaleFactor + 0.5f);
}

void WebViewLoad::Awake() {
  Inst = this;
  webPanel = &gameObject();
  buttonStrip = gameObject().Find("ButtonStrip");
  if (!buttonStrip) eng::LogWarning("WebViewLoad: panel without its \"ButtonStrip\"");
  backSub_ = eng::Engine::Get().events().backPressed.Subscribe([this] { OnBack(); });
}

void WebViewLoad::OnDestroy() {
  // The subscription captures this, so it must end with the component; the engine itself may
  // already be gone at shutdown.
  if (eng::Engine::Exists()) eng::Engine::Get().events().backPressed.Unsubscribe(backSub_);
  if (Inst == this) Inst = nullptr;
}

eng::WebViewPlugin& WebViewLoad::Plugin() {
  static eng::WebViewPlugin* plugin = [] {
    // The activity is set before the instance is first requested. The static initialiser runs this
    // once, and later calls reuse the pointer.
    eng::WebViewPlugin::mainActivity = eng::NativeBridge::currentActivity();
    return &eng::WebViewPlugin::getInstance();
  }();
  return *plugin;
}

void WebViewLoad::OpenRegistrationForm() {
  const auto* config = Config_Server::Inst;
  OpenWebView(config ? config->REGISTER_LINK : "");
}

void WebViewLoad::TermsCondition() {
  const auto* config = Config_Server::Inst;
  OpenWebView(config ? config->deployment().termsUrl : "");
}

void WebViewLoad::OpenWebView(const std::string& url) {
  // Links come from the server chooser and the deployment; nothing else is shown.
  if (!eng::Browser::IsOpenable(url)) {
    eng::LogWarning("WebViewLoad: page refused, not an http or https URL");
    return;
  }
  auto* strip = buttonStrip.get();
  const float stripHeight = strip ? eng::Placement::Of(*strip, eng::CurrentCanvas()).rect.h : 0;
  const float scale = eng::Screen::pixelsPerUnit();
  const int pixelShift = PixelShift(stripHeight, scale);
  // With a canvas 1920 units high at scale 1.5 the screen is 2880 pixels; a strip of 100 units
  // takes 150, leaving 2730 for the page. Without a strip the page gets the full height.
  const int screenHeight = static_cast<int>(std::lround(eng::Screen::canvasSize().y * scale));
  eng::LogInfo("WebViewLoad: " + url + " height " + std::to_string(screenHeight - pixelShift) + " shift " +
               std::to_string(pixelShift));
  gameObject().rect().SetScale(1);
  Plugin().showWebView(url, screenHeight - pixelShift, pixelShift);
}

void WebViewLoad::CloseWebView() {
  gameObject().rect().SetScale(0);
  Plugin().closeWebView();
}

void WebViewLoad::OnBack() {
  // The back key reaches this handler while the panel is hidden too, so only the shown scale of
  // exactly 1 leads to a close.
  const auto& scale = gameObject().rect().scale;
  if (scale.x == 1 && scale.y == 1) CloseWebView();
}
