/*
 * Holds app-wide state across scene changes and formats amounts of money. Awake publishes the
 * object as Inst, subscribes to scene changes and resets the state; from then on
 * ChangedActiveScene derives the current state from the scene name until OnDestroy unsubscribes.
 * Amounts stay decimal digit strings throughout, so neither floating-point error nor an integer
 * limit affects them: ReturnIntwithComma runs ParseDecimal, RoundToCents, StripLeadingZeros and
 * GroupIndian in that order.
 */
#include "core/GS.h"

#include <cctype>
#include <string_view>

#include "core/BasicStuff.h"
#include "core/Config_Server.h"
#include "core/NetworkCheck.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"

namespace {

constexpr int kTargetFrameRate = 60;

// Digits of a plain decimal text ("-12.345", " 7 ", ".5"); no exponent, no grouping.
struct Decimal {
  bool negative = false;
  std::string whole;     // at least one digit
  std::string fraction;  // as written
};

Decimal ParseDecimal(const std::string& value) {
  std::string_view text = value;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  Decimal d;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    d.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const auto point = text.find('.');
  // Without a point, substr takes the whole text. A second point ends up in the fraction and fails
  // the digit check below.
  d.whole = std::string(text.substr(0, point));
  if (point != std::string_view::npos) d.fraction = std::string(text.substr(point + 1));
  auto allDigits = [](const std::string& s) {
    for (char c : s)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
  };
  // One side may be empty, as in ".5" or "5.", but a lone point, a lone sign or a blank text
  // throws.
  if ((d.whole.empty() && d.fraction.empty()) || !allDigits(d.whole) || !allDigits(d.fraction))
    throw BadValue("not a decimal number: \"" + value.substr(0, 40) + "\"");
  if (d.whole.empty()) d.whole = "0";
  return d;
}

// Adds one to a run of decimal digits, growing it when it carries out ("99" -> "100").
void Increment(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// Two decimals, the midpoint rounded away from zero, as currency is.
void RoundToCents(Decimal& d) {
  // Read before resize cuts the third digit off. That digit alone decides: 999.995 gives the cents
  // "99999", which carry to "100000" and split into 1000 and 00. A short fraction such as "5" is
  // padded to "50".
  const bool roundUp = d.fraction.size() > 2 && d.fraction[2] >= '5';
  d.fraction.resize(2, '0');
  if (!roundUp) return;
  std::string cents = d.whole + d.fraction;
  Increment(cents);
  d.whole = cents.substr(0, cents.size() - 2);
  d.fraction = cents.substr(cents.size() - 2);
}

void StripLeadingZeros(std::string& digits) {
  const auto first = digits.find_first_not_of('0');
  digits = first == std::string::npos ? "0" : digits.substr(first);
}

// The last three digits, then groups of two: 12222222 -> 1,22,22,222.
std::string GroupIndian(const std::string& whole) {
  if (whole.size() <= 3) return whole;
  std::string head = whole.substr(0, whole.size() - 3);
  std::string grouped = "," + whole.substr(whole.size() - 3);
  // For 12222222 the head shrinks from "12222" to "122" to "1"; stopping at two digits or fewer
  // keeps the result from starting with a comma.
  while (head.size() > 2) {
    grouped = "," + head.substr(head.size() - 2) + grouped;
    head.resize(head.size() - 2);
  }
  return head + grouped;
}

bool AllZero(const Decimal& d) {
  return d.whole.find_first_not_of('0') == std::string::npos &&
         d.fraction.find_first_not_of('0') == std::string::npos;
}

GS::GameSelection StoredGame() {
  if (!eng::Settings::HasKey(SettingsKeys::GAME)) return GS::GameSelection::Ludo;
  const int game = eng::Settings::GetInt(SettingsKeys::GAME);
  // A stored number outside the enum's 0 to 2 falls back to Ludo instead of being cast to a value
  // with no enumerator.
  return game >= 0 && game <= 2 ? static_cast<GS::GameSelection>(game) : GS::GameSelection::Ludo;
}

}  // namespace

void GS::Awake() {
  Inst = this;
  auto& scenes = eng::Engine::Get().scenes();
  sceneChangedSub_ = scenes.activeSceneChanged.Subscribe(
      [this](const std::string& oldScene, const std::string& newScene) { ChangedActiveScene(oldScene, newScene); });
  eng::Screen::SetSleepTimeout(eng::Screen::kSleepSystem);
  eng::Screen::SetRunInBackground(false);
  // This clears DEVICE_ID as well, so it has to run before the id is read from the device.
  GS_Reset_Variable();
  DEVICE_ID = eng::Device::uniqueId();
  userinfo = UserData{};
  gameinfo = GameData{};
  bootData = BootData{};
  offlinedata = OfflineData{};
  offlineMode = OfflineMode::Single;
  gameSelection = StoredGame();
  // Has to follow the reset of userinfo, whose default seat 0 would count as a real seat with
  // partner 2.
  userinfo.Player_Seat = -1;
  eng::LogInfo("<color=green> Bundle Id for application is " + eng::Application::identifier() + "</color>");
  ReturnIntwithComma("12222222");
}

void GS::SelectGame(GameSelection game) {
  gameSelection = game;
  eng::Settings::SetInt(SettingsKeys::GAME, static_cast<int>(game));
}

void GS::Update() { eng::Screen::SetTargetFrameRate(kTargetFrameRate); }

void GS::OnDestroy() {
  // The subscribed handler captures this, so it must be removed before the object goes away; the
  // engine is only asked for while one exists.
  if (eng::Engine::Exists()) eng::Engine::Get().scenes().activeSceneChanged.Unsubscribe(sceneChangedSub_);
  sceneChangedSub_ = 0;
  // If another instance has taken over Inst in the meantime, it stays published.
  if (Inst == this) Inst = nullptr;
}

// A scene not named here leaves the state as it was.
void GS::ChangedActiveScene(const std::string& /*oldScene*/, const std::string& newScene) {
  eng::LogInfo("Next scene Name " + newScene);
  if (newScene == SceneNames::Playing || newScene == SceneNames::Adventure)
    GamecurrentState = GameCurrentState::Playing;
  else if (newScene == SceneNames::DashBoard)
    GamecurrentState = GameCurrentState::Dashboard;
  else if (newScene == SceneNames::Login)
    GamecurrentState = GameCurrentState::LoginScene;
}

int GS::PartnerIndex() const {
  switch (userinfo.Player_Seat) {
    case 0: return 2;
    case 1: return 3;
    case 2: return 0;
    case 3: return 1;
    default: return -1;
  }
}

bool GS::IsPartnerMatchMaking(int si) const {
  eng::LogDebug("own seat " + std::to_string(userinfo.Player_Seat));
  // The range check matters while the user has no seat: PartnerIndex is then -1, and an si of -1
  // would match it.
  return si >= 0 && si <= 3 && si == PartnerIndex();
}

std::string GS::CheckURLContain(const std::string& userurl) const {
  // Offline, or without a configuration object, the path comes back unchanged; otherwise the
  // prefix is joined to it with no separator added.
  if (!NetworkCheck::IsInternetConnection() || !Config_Server::Inst) return userurl;
  return Config_Server::Inst->S3URL + userurl;
}

std::string GS::ReturnIntwithComma(const std::string& value) {
  Decimal d = ParseDecimal(value);
  RoundToCents(d);
  StripLeadingZeros(d.whole);
  // Tested after rounding, so "-0.004" becomes "0.00" without a minus sign.
  const std::string sign = d.negative && !AllZero(d) ? "-" : "";
  const std::string result = sign + GroupIndian(d.whole) + "." + d.fraction;
  eng::LogDebug("<Color> text </Color>\u20B9" + result);
  eng::LogDebug("<Color> result </Color>" + result);
  return result;
}

void GS::GS_Reset_Variable() {
  isCanRejoin = false;
  TOKEN = "";
  PER = "";
  DEVICE_ID = "";
  AT = "";
}
