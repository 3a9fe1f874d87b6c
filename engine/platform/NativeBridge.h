#pragma once
#include <string>

namespace eng {

// The hand-over from native plugins back to the game: a plugin answers with a message to a
// scene object by name, as a phone's player delivers it, on the main thread a frame later.
class NativeBridge {
 public:
  // A component that takes the messages sent to its object's name.
  class Receiver {
   public:
    virtual ~Receiver() = default;
    // False when `method` is not one of its own.
    virtual bool OnNativeMessage(const std::string& method, const std::string& argument) = 0;
  };

  // The activity handed to plugins (the player's "currentActivity"); a fixed token on the desktop.
  static std::string currentActivity();

  // Calls `method(argument)` on the receivers of the live object named `objectName`, at the
  // start of the next frame. A message nobody takes is logged and dropped; the argument is never
  // logged (plugin answers carry tokens).
  static void SendMessage(const std::string& objectName, const std::string& method, const std::string& argument);
  // The same at once (the engine's queue calls it).
  static bool Deliver(const std::string& objectName, const std::string& method, const std::string& argument);
};

}  // namespace eng
