#pragma once

// Keys of the device settings store. Case-sensitive: "vibrate" and "VIBRATE" are two keys.
namespace SettingsKeys {

// Strings.
inline constexpr char APP_PAUSE[] = "APP_PAUSE";  // "T" while paused, "F" after resume
inline constexpr char AT[] = "AT";
inline constexpr char FID[] = "FID";
inline constexpr char GID[] = "GID";
inline constexpr char PER[] = "PER";
inline constexpr char PS[] = "PS";  // guest password: secret
inline constexpr char SIGNOUT[] = "SIGNOUT";
inline constexpr char SSN[] = "SSN";
inline constexpr char Timer[] = "Timer";  // UTC date and time of a pause in the Ludo lobby
inline constexpr char UID[] = "UID";
inline constexpr char ULT[] = "ULT";  // login type
inline constexpr char UN[] = "UN";    // guest user name

// Integers; flags are 1 on, 0 off.
inline constexpr char GAME[] = "GAME";  // the game last picked on the dashboard (GS::GameSelection)
inline constexpr char MUSIC[] = "MUSIC";
inline constexpr char NewLogin[] = "NewLogin";
inline constexpr char p_notification[] = "p_notification";
inline constexpr char SOUND[] = "SOUND";
inline constexpr char startSec[] = "startSec";  // seconds left on the room countdown at a pause
inline constexpr char VIBRATE[] = "VIBRATE";    // read by the vibration switches
inline constexpr char vibrate[] = "vibrate";    // written by the server's settings answer only

// Values of APP_PAUSE.
inline constexpr char PausedYes[] = "T";
inline constexpr char PausedNo[] = "F";

}  // namespace SettingsKeys
