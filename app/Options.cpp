/*
 * Turns the command line into an Options value, or into a one-line reason why it cannot. Parse
 * walks the arguments once: bare flags are set in place, and options with a value are looked up in
 * a table of setters that both store and check it. The first bad or unknown argument ends the
 * parse, and an option given twice keeps its last value. Values are checked by form alone; whether
 * a file can be used is found out in App.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

namespace {

template <class T>
bool toNumber(std::string_view text, T& out) {
  // The whole text has to be used up and fit the type: "12" passes, while "12x", an empty text and
  // a number too large for T are refused.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Kept by hand beside Parse's table, so a new option has to be added in both. The 20 repeats the
// default of answerTimeout.
const char* Options::Usage() {
  return "usage: tezro [options]\n"
         "  --headless              no window, no audio device (offscreen drawing)\n"
         "  --frames N              run N frames, then quit\n"
         "  --seconds S             run S seconds, then quit\n"
         "  --screenshot FILE       write the last frame as PNG\n"
         "  --screenshot-dir DIR    write a PNG of each scene once it has loaded\n"
         "  --data-dir DIR          where the settings store and install key live\n"
         "  --log FILE              also write the log to FILE\n"
         "  --input FILE            scripted player actions: 'at SECONDS tap TARGET',\n"
         "                          'at SECONDS type TARGET TEXT', 'at SECONDS quit',\n"
         "                          'when scene NAME', 'when visible TARGET',\n"
         "                          'when loaded NAME' or 'when hidden TARGET' (each\n"
         "                          with 'within SECONDS'); a wait that runs out ends\n"
         "                          the run with exit code 3\n"
         "  --config FILE           deployment settings (JSON)\n"
         "  --connection Dev|Local  server chooser, or the configured socket URL\n"
         "  --base-url URL          the chooser's base URL, ending in /\n"
         "  --socket-url URL        the socket URL of the Local connection\n"
         "  --ca-file FILE          trust these CA certificates instead of the system's\n"
         "  --answer-timeout S      seconds the loading overlay waits for the server (20)\n"
         "  --reachability auto|online|offline\n"
         "  --google-account FILE   the Google account the sign-in answers with (JSON:\n"
         "                          name, ue, gid, image, oft); none: sign-in fails\n"
         "  --seed N                seed the games' chance (dice, room codes)\n"
         "  --help                  this text\n";
}

std::optional<Options> Options::Parse(int argc, char** argv, std::string& error) {
  Options o;
  using Setter = std::function<bool(std::string_view)>;
  // Makes a setter for a plain text field that refuses an empty value. The field is written before
  // the check, which does no harm as Parse drops the Options on a refusal.
  auto text = [](std::string& field) { return Setter([&field](std::string_view v) { field = v; return !v.empty(); }); };
  // The setters refer to the local `o`, so the table must not outlive this call. Negative frames
  // and seconds are refused, which keeps the default -1 apart from a value that was given. The
  // isfinite checks are needed because from_chars also reads "inf" and "nan".
  const std::map<std::string_view, Setter> withValue = {
      {"--frames", [&](std::string_view v) { return toNumber(v, o.frames) && o.frames >= 0; }},
      {"--seconds", [&](std::string_view v) { return toNumber(v, o.seconds) && std::isfinite(o.seconds) && o.seconds >= 0; }},
      {"--answer-timeout",
       [&](std::string_view v) { return toNumber(v, o.answerTimeout) && std::isfinite(o.answerTimeout) && o.answerTimeout > 0; }},
      {"--screenshot", text(o.screenshot)},
      {"--screenshot-dir", text(o.screenshotDir)},
      {"--data-dir", text(o.dataDir)},
      {"--log", text(o.logFile)},
      {"--input", text(o.inputFile)},
      {"--config", text(o.configFile)},
      {"--connection", [&](std::string_view v) { o.connection = v; return v == "Dev" || v == "Local"; }},
      {"--base-url", [&](std::string_view v) { o.baseUrl = v; return !v.empty() && v.back() == '/'; }},
      {"--socket-url", text(o.socketUrl)},
      {"--ca-file", text(o.caFile)},
      {"--google-account", text(o.googleAccount)},
      {"--seed", [&](std::string_view v) { return toNumber(v, o.seed.emplace()); }},
      {"--reachability", [&](std::string_view v) { o.reachability = v; return v == "auto" || v == "online" || v == "offline"; }},
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      // Help does not end the parse, so a bad option after it is still an error.
      o.help = true;
    } else if (auto it = withValue.find(arg); it != withValue.end()) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return std::nullopt;
      }
      // The next argument is taken as the value even if it begins with dashes: `--log --headless`
      // names a log file "--headless".
      std::string_view value = argv[++i];
      if (!it->second(value)) {
        error = "bad value for " + std::string(arg) + ": " + std::string(value);
        return std::nullopt;
      }
    } else {
      error = "unknown option " + std::string(arg) + " (try --help)";
      return std::nullopt;
    }
  }
  return o;
}
