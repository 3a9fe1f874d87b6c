#pragma once

namespace eng {
class GameObject;
}

// The web-view panel "WebViewPanel" under `parent` (a screen's root), hidden: a full-screen page
// with its "ButtonStrip" on top (title and the "Close" button) and the `WebViewLoad` controller.
// The native web view covers the rest; on a desktop the page opens in the browser, which the
// panel says.
eng::GameObject* AddWebViewPanel(eng::GameObject& parent);
