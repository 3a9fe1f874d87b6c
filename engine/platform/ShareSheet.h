#pragma once
#include <string>
#include <vector>

namespace eng {

// Stand-in for the phone's share sheet: an ACTION_SEND intent of type "text/plain" shown through
// a chooser with a title. It records what was shared; on the desktop it prints the title and the
// text and puts the text on the clipboard when a video subsystem is up. Main thread only.
class ShareSheet {
 public:
  static constexpr char ACTION_SEND[] = "android.intent.action.SEND";
  static constexpr char EXTRA_TEXT[] = "android.intent.extra.TEXT";

  struct Intent {
    std::string action;
    std::string type;
    std::string extraText;  // under EXTRA_TEXT
  };
  struct Shared {
    std::string activity;
    Intent intent;
    std::string title;  // the chooser's
  };

  // Starts, from `activity`, the chooser of `intent` titled `title`.
  static void StartChooser(const std::string& activity, const Intent& intent, const std::string& title);

  static const std::vector<Shared>& shared();
  static void ResetForTests();
};

}  // namespace eng
