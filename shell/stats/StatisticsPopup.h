#pragma once

namespace eng {
class GameObject;
}

// Adds a lobby's statistics popup under `parent`, centred and hidden at scale 0, sized to fit a
// portrait or a landscape lobby. Returns the popup, which carries StatisticsController. The
// lobby opens it (PanelAnimations::OpenPanelWithAnim) and sends "MP"; the answer fills it.
eng::GameObject* BuildStatisticsPopup(eng::GameObject& parent);
