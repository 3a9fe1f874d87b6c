#pragma once
#include "engine/ui/Color.h"

// The app's look in one place: colours, text sizes and the measures of the shared widgets.
// Every shell screen builds with these, so the screens read as one app.
struct Theme {
  // Surfaces.
  static constexpr eng::Color Background{22, 26, 54, 255};
  static constexpr eng::Color BackgroundDeep{14, 16, 36, 255};
  static constexpr eng::Color Panel{38, 44, 90, 255};
  static constexpr eng::Color PanelRaised{56, 64, 122, 255};
  static constexpr eng::Color Backdrop{0, 0, 0, 170};
  static constexpr eng::Color Overlay{6, 8, 20, 228};
  // Buttons.
  static constexpr eng::Color Primary{40, 168, 92, 255};
  static constexpr eng::Color Secondary{48, 118, 214, 255};
  static constexpr eng::Color Danger{206, 62, 62, 255};
  static constexpr eng::Color Neutral{86, 94, 138, 255};
  static constexpr eng::Color Accent{246, 190, 58, 255};
  // The games' own colours.
  static constexpr eng::Color Ludo{210, 70, 70, 255};
  static constexpr eng::Color Tambola{38, 146, 96, 255};
  static constexpr eng::Color TeenPatti{120, 72, 192, 255};
  // Text.
  static constexpr eng::Color Text{246, 247, 252, 255};
  static constexpr eng::Color TextMuted{172, 178, 210, 255};
  static constexpr eng::Color TextOnLight{28, 30, 44, 255};
  static constexpr eng::Color TextOnAccent{48, 32, 0, 255};
  // Input fields.
  static constexpr eng::Color InputBox{248, 248, 252, 255};
  static constexpr eng::Color Placeholder{140, 144, 160, 255};

  // Text sizes.
  static constexpr int TitleSize = 56;
  static constexpr int HeadingSize = 40;
  static constexpr int BodySize = 30;
  static constexpr int ButtonSize = 32;
  static constexpr int SmallSize = 24;

  // Measures, in canvas units.
  static constexpr float Corner = 20;
  static constexpr float ButtonHeight = 96;
  static constexpr float InputHeight = 88;
  static constexpr float Margin = 40;
  static constexpr float CloseSize = 72;
  static constexpr float TitleBarHeight = 96;
};
