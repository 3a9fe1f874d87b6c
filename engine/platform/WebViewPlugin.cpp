/*
 * Hands out one lazily made plugin object whose calls are recorded in shared static state; showing
 * a page also opens it through Browser, while closing only adds a record.
 */
#include "engine/platform/WebViewPlugin.h"

#include <memory>

#include "engine/platform/Browser.h"

namespace eng {

namespace {

struct State {
  std::unique_ptr<WebViewPlugin> instance;
  std::vector<WebViewPlugin::Call> calls;
  int made = 0;
};
State& state() {
  static State s;
  return s;
}

}  // namespace

WebViewPlugin& WebViewPlugin::getInstance() {
  auto& s = state();
  if (!s.instance) {
    s.instance.reset(new WebViewPlugin());
    ++s.made;
  }
  return *s.instance;
}

void WebViewPlugin::showWebView(const std::string& url, int height, int pixelShift) {
  state().calls.push_back({"showWebView", url, height, pixelShift});
  Browser::Open(url);
}

void WebViewPlugin::closeWebView() { state().calls.push_back({"closeWebView", "", 0, 0}); }

const std::vector<WebViewPlugin::Call>& WebViewPlugin::calls() { return state().calls; }

int WebViewPlugin::instancesMade() { return state().made; }

// The instance and its count are kept, so once the object exists instancesMade() still returns 1
// after a reset.
void WebViewPlugin::ResetForTests() { state().calls.clear(); }

}  // namespace eng
