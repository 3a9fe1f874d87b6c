#pragma once

namespace eng {

// The phone's vibration; the desktop has none, so it is only counted.
class Vibration {
 public:
  static void Vibrate();
  static int count();
  static void ResetCount();
};

}  // namespace eng
