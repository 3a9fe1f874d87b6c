#pragma once

namespace eng {
class GameObject;
}

// The loading overlay "LudoLoading" under `parent` (the app-wide object, which fills the canvas),
// hidden: a dark cover over the whole canvas that blocks taps, its spinner "Loader" and its
// message "Text".
eng::GameObject* AddLoadingOverlay(eng::GameObject& parent);
