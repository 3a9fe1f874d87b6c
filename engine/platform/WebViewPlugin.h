#pragma once
#include <string>
#include <vector>

namespace eng {

// Stand-in for the phone's web view plugin (com.webview.MyPlugin), which lays a native web view
// over the app below a strip of the given height. It records every call; on the desktop the page
// opens in the system's browser instead (http and https only, through Browser). Main thread only.
class WebViewPlugin {
 public:
  static constexpr char kClassName[] = "com.webview.MyPlugin";

  struct Call {
    std::string method;  // "showWebView" or "closeWebView"
    std::string url;
    int height = 0;
    int pixelShift = 0;
  };

  // The plugin's static field, set to the current activity before first use.
  static inline std::string mainActivity;

  // The plugin object, made on the first call and kept.
  static WebViewPlugin& getInstance();

  void showWebView(const std::string& url, int height, int pixelShift);
  void closeWebView();

  static const std::vector<Call>& calls();
  static int instancesMade();
  // Forgets the calls; the instance, like the phone's, stays for the run.
  static void ResetForTests();

 private:
  WebViewPlugin() = default;
};

}  // namespace eng
