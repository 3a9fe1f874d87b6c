/*
 * Turns each server envelope into a change of shared state, stored settings, overlay or scene.
 * ReceiveData looks the event name up in the EventDispatcher, and the rows registered here lead
 * back to this component's methods or to the handlers bound in `screens`. Sign-in is the longest
 * path: it fills GS, stores the login type, then goes to the game selection, back to a running
 * table, or to the login screen on a refusal or an unreadable answer. Events that several screens
 * share are passed on to the part registered for the active scene.
 */
#include "core/SocketEventReceiver.h"

#include <stdexcept>

#include "core/BasicStuff.h"
#include "core/EventDispatcher.h"
#include "core/GameRegistry.h"
#include "core/GS.h"
#include "core/LogMask.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "core/SocketHandler.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace {

using Json = EventEnvelope;
using eng::Settings;

ScreenHandlers& Screens() { return SocketEventReceiver::screens; }

GS& State() {
  if (!GS::Inst) throw std::runtime_error("global state not loaded");
  return *GS::Inst;
}

// The registered rows capture nothing and look the instance up here at each event, so a row that
// outlives the component throws instead of using a dead pointer.
SocketEventReceiver& Receiver() {
  if (!SocketEventReceiver::Inst) throw std::runtime_error("event receiver not loaded");
  return *SocketEventReceiver::Inst;
}

// Set when the event being handled opened the overlay, so a handler that fails closes it again.
bool overlayOpenedByHandler = false;

}  // namespace

void SocketEventReceiver::OpenOverlay() {
  overlayOpenedByHandler = true;
  Screens().LoadingOverlay.OpenLoadingScreen(kPleaseWait);
}

void SocketEventReceiver::CloseOverlay() { Screens().LoadingOverlay.CloseLoadingScreen(); }

void SocketEventReceiver::InstallRows() {
  EventDispatcher::For("core")
      .On("SP", [](const Json& d) { Receiver().SignInAnswer(d); })
      .On("NCC", [](const Json&) { Receiver().ForcedRelogin(); })
      .On("IC", [](const Json& d) { Receiver().ChipsChanged(d); })
      .On("UC", [](const Json& d) { Receiver().ChipUpdate(d); })
      .On("ERROR",
          [](const Json& d) {
            // Set before the event is passed on, so the flag stands even when the active scene has
            // no part for "ERROR".
            Receiver().isERROR = true;
            PassOnToScene("ERROR", d);
          })
      .On("WC", [](const Json& d) { Receiver().RoomAlert(d); })
      .On("MP", [](const Json& d) { Screens().StatisticsController.OnReceiveMPData(d); })
      .On("PD", [](const Json& d) { Screens().CoinStoreController.OnReceive_PD_Event(d); })
      .On("RTS", [](const Json&) { CloseOverlay(); })
      .On("SETTING", [](const Json& d) { Receiver().SET_SETTING_DATA(d); });
  // "update_chips" is known to the server and deliberately ignored, like any other name.
}

void SocketEventReceiver::Awake() {
  if (Inst) return;  // a later copy stays idle
  Inst = this;
  InstallRows();
  responseSub_ = SocketHandler::OnSocketResponse.Subscribe([this](const Json& e) { ReceiveData(e); });
}

void SocketEventReceiver::OnDestroy() {
  // An idle later copy must not unsubscribe the working instance or clear `Inst` when it is
  // destroyed.
  if (Inst != this) return;
  SocketHandler::OnSocketResponse.Unsubscribe(responseSub_);
  Inst = nullptr;
}

const std::string& SocketEventReceiver::ActiveScene() { return eng::Engine::Get().scenes().activeSceneName(); }

void SocketEventReceiver::LoadNow(const std::string& sceneName) { eng::Engine::Get().scenes().LoadScene(sceneName); }

void SocketEventReceiver::ReceiveData(const Json& e) {
  const std::string en = BasicStuff::Read(e, "en");
  static const Json kNoData;
  // `data` is a reference into the envelope, or to the static null value when the key is absent,
  // so it is valid only during the dispatch. A handler that needs it later has to copy it.
  const Json& data = BasicStuff::Has(e, "data") ? e.at("data") : kNoData;
  const EventDispatcher::Handler* handler = EventDispatcher::Find(en);
  if (!handler) return;
  // Cleared for each event, so a failing handler closes only an overlay opened during its own run
  // and not one that an earlier event or a screen put up.
  overlayOpenedByHandler = false;
  try {
    (*handler)(data);
  } catch (...) {
    if (overlayOpenedByHandler) CloseOverlay();
    // Rethrown after the clean-up, so the failure still reaches whoever raised the event.
    throw;
  }
}

void SocketEventReceiver::PassOnToScene(const std::string& en, const Json& data) {
  if (const EventDispatcher::Handler* part = EventDispatcher::FindScene(en, ActiveScene())) (*part)(data);
}

void SocketEventReceiver::Refusal(const HandlerSlots::DataSlot& slot, const Json& data) {
  // Without "msg" the answer counts as a success: the slot is not called and the overlay stays as
  // it is.
  if (!BasicStuff::Has(data, "msg")) return;
  CloseOverlay();
  slot(data);
}

// An answer that cannot be read must not leave the player behind the overlay: back to the
// sign-in screen, with a message.
void SocketEventReceiver::SignInAnswer(const Json& data) {
  try {
    SignIn(data);
  } catch (const std::exception& e) {
    eng::LogError(std::string("sign-in answer unreadable: ") + e.what());
    // The message is wrapped under "msg", the same shape as a server refusal, so the login screen
    // needs only one way to show both.
    BackToSignIn(Json{{"msg", kUnreadableSignIn}});
  }
}

// On the sign-in screen the message shows over the fields as typed; elsewhere the screen loads
// and shows it, as for a refusal.
void SocketEventReceiver::BackToSignIn(const Json& refusal) {
  CloseOverlay();
  if (ActiveScene() == SceneNames::Login)
    Screens().Login.OnClickReceiveSPError(refusal);
  else
    StartCoroutine(loadSceneLogin(refusal));
}

void SocketEventReceiver::SignIn(const Json& data) {
  // A "msg" marks a refusal. It is handled before anything is written, so the state and settings
  // of the previous sign-in stay as they were.
  if (BasicStuff::Has(data, "msg")) {
    CloseOverlay();
    StartCoroutine(loadSceneLogin(data));
    return;
  }
  GS& gs = State();
  // A null "tbid" names no table (its printed form "null" is no table id).
  const Json& tbidValue = BasicStuff::At(data, "tbid");
  const std::string tbid = tbidValue.is_null() ? std::string() : BasicStuff::Text(tbidValue);
  isLTSend = false;

  gs.userinfo.ID = BasicStuff::Read(data, "_id");
  gs.userinfo.Ult = BasicStuff::Read(data, "ult");
  gs.userinfo.Chips = BasicStuff::ReadDouble(data, "chips");
  gs.userinfo.Name = BasicStuff::Read(data, "un");
  gs.userinfo.PicUrl = BasicStuff::Read(data, "pp");
  gs.winAmount = BasicStuff::Read(data, "winChips");

  const Json& games = BasicStuff::At(data, "activeGames");
  if (!games.is_array()) throw BadValue("\"activeGames\" is not a list");
  for (const Json& game : games) {
    // Names the registry does not know, and games without an `open` flag, are skipped. A game
    // missing from the list keeps the flag it had.
    const GameEntry* entry = GameRegistry::Named(BasicStuff::Read(game, "name"));
    if (entry && entry->open) gs.*(entry->open) = BasicStuff::ReadBool(game, "status");
  }
  gs.userinfo.Player_Seat = -1;

  Settings::SetString(SettingsKeys::ULT, BasicStuff::Read(data, "ult"));
  // Only the id belonging to this login type is written; for other types both stored ids stay
  // unchanged.
  if (gs.userinfo.Ult == "FB") Settings::SetString(SettingsKeys::FID, BasicStuff::Read(data, "fid"));
  else if (gs.userinfo.Ult == "google") Settings::SetString(SettingsKeys::GID, BasicStuff::Read(data, "gid"));

  Screens().LoginProccess.SetUlt(Settings::GetString(SettingsKeys::ULT));
  if (!Settings::HasKey(SettingsKeys::ULT)) Settings::SetString(SettingsKeys::ULT, gs.userinfo.Ult);

  eng::LogInfo("UID " + Settings::GetString(SettingsKeys::UID));
  eng::LogInfo("ULT " + Settings::GetString(SettingsKeys::ULT));
  eng::LogInfo("PicUrl " + gs.userinfo.PicUrl);
  eng::LogInfo("level " + std::to_string(gs.userinfo.level));
  eng::LogInfo("APP_PAUSE " + Settings::GetString(SettingsKeys::APP_PAUSE));

  if (!tbid.empty()) {
    ReturnToTable(data, tbid);
    return;
  }
  OpenOverlay();
  StartCoroutine(loadScene(SceneNames::GameSelection));
}

// Ends in one of two ways: after a pause, the game selection with `isLTSend` set; otherwise the
// game's table scene at once. The table scene follows from `gameSelection` in the state, not from
// the "gt" stored here.
void SocketEventReceiver::ReturnToTable(const Json& data, const std::string& tbid) {
  GS& gs = State();
  gs.isCanRejoin = true;
  gs.userinfo.Current_Table_ID = tbid;
  gs.userinfo.Game_Type = BasicStuff::Read(data, "gt");
  gs.userinfo.ID = BasicStuff::Read(data, "_id");

  if (Settings::GetString(SettingsKeys::APP_PAUSE) == SettingsKeys::PausedYes) {
    // The last run ended while paused: go through the dashboard, which leaves that table when
    // the player picks a game. A run that ended in front, never paused, stored no "T".
    isLTSend = true;
    StartCoroutine(loadScene(SceneNames::GameSelection));
    return;
  }
  const GameEntry* game = GameRegistry::Of(gs.gameSelection);
  // Thrown inside the sign-in, so SignInAnswer catches it and the player lands on the login screen
  // with a message.
  if (!game) throw BadValue("no table of game " + std::to_string(static_cast<int>(gs.gameSelection)) + " to return to");
  // An optional hook of the game, run before its table scene is requested.
  if (game->returningToTable) game->returningToTable();
  LoadNow(game->tableScene);
  OpenOverlay();
}

void SocketEventReceiver::ForcedRelogin() {
  Settings::SetString(SettingsKeys::ULT, "");
  Settings::SetString(SettingsKeys::UN, "");
  // A plain write replaces the stored password whatever its form, even without an install key.
  Settings::SetString(SettingsKeys::PS, "");
  LoadNow(SceneNames::Login);
}

void SocketEventReceiver::ChipUpdate(const Json& data) {
  GS& gs = State();
  // The key is "Chips" here but "chips" in the sign-in answer. The state is updated before the
  // scene's part runs, so that part can already read the new amount.
  gs.userinfo.Chips = BasicStuff::ReadDouble(data, "Chips");
  gs.winAmount = BasicStuff::Read(data, "winChips");
  PassOnToScene("UC", data);
}

// Unlike ChipUpdate this leaves the amount in GS alone; only the active scene's part acts on the
// data.
void SocketEventReceiver::ChipsChanged(const Json& data) {
  eng::LogInfo("__212_________ICCCCC________________" + LogMask::Text(data));
  CloseOverlay();
  PassOnToScene("IC", data);
}

void SocketEventReceiver::RoomAlert(const Json& data) {
  CloseOverlay();
  const std::string msg = BasicStuff::Read(data, "msg");
  // A game without private rooms has its messages shown by the default game's room screens.
  const GameEntry* game = GameRegistry::Of(State().gameSelection);
  // `GameSelection{}` is the enum's zero value, which stands for the default game.
  if (!game || !game->roomAlert) game = GameRegistry::Of(GS::GameSelection{});
  if (!game || !game->roomAlert) return eng::LogWarning("WC: no room screen installed, message dropped");
  game->roomAlert(msg);
}

void SocketEventReceiver::SET_SETTING_DATA(const Json& data) {
  static constexpr std::pair<const char*, const char*> kKeys[] = {
      {"mu", SettingsKeys::MUSIC},
      {"su", SettingsKeys::SOUND},
      {"vibrate", SettingsKeys::vibrate},
      {"p_notification", SettingsKeys::p_notification},
  };
  for (const auto& [field, key] : kKeys) {
    if (!BasicStuff::Has(data, field)) continue;
    // Only the text "1" switches a setting on. With "su" as "1" and "vibrate" as "0" in one
    // answer, SOUND becomes 1 and the return below leaves vibrate untouched, because "su" comes
    // first in the table.
    Settings::SetInt(key, BasicStuff::Read(data, field) == "1" ? 1 : 0);
    return;
  }
}

// The name is taken by value because the coroutine resumes after 0.3 seconds, when the caller's
// string may be gone.
eng::Routine SocketEventReceiver::loadScene(std::string sceneName) {
  co_await eng::WaitForSeconds(kSceneDelay);
  LoadNow(sceneName);
}

// `data` is a copy for the same reason: the envelope it came from need not outlive the dispatch,
// while the message is shown half a second later.
eng::Routine SocketEventReceiver::loadSceneLogin(Json data) {
  OpenOverlay();
  LoadNow(SceneNames::Login);
  // The load is requested first and the message follows after the wait, which gives the login
  // screen time to come up before its handler is called.
  co_await eng::WaitForSeconds(kLoginErrorDelay);
  Screens().Login.OnClickReceiveSPError(data);
}
