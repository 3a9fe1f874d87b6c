#include "core/SocketEventReceiver.h"

#include <stdexcept>
#include <unordered_map>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/LogMask.h"
#include "core/LudoHandlers.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "core/SocketHandler.h"
#include "core/TambolaHandlers.h"
#include "core/TeenPattiHandlers.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"

namespace {

using Json = EventEnvelope;
using Self = SocketEventReceiver;
using eng::Settings;

ScreenHandlers& Screens() { return SocketEventReceiver::screens; }
LudoHandlers& Ludo() { return LudoHandlers::screens; }
TambolaHandlers& Tambola() { return TambolaHandlers::screens; }
TeenPattiHandlers& TeenPatti() { return TeenPattiHandlers::screens; }

GS& State() {
  if (!GS::Inst) throw std::runtime_error("global state not loaded");
  return *GS::Inst;
}

// Set when the event being handled opened the overlay, so a handler that fails closes it again.
bool overlayOpenedByHandler = false;

void OpenOverlay() {
  overlayOpenedByHandler = true;
  Screens().LudoLoading.OpenLoadingScreen(SocketEventReceiver::kPleaseWait);
}
void CloseOverlay() { Screens().LudoLoading.CloseLoadingScreen(); }

// The Teen Patti lobby is registered under both spellings of its name; either one is the lobby.
bool IsTeenPattiLobby(const std::string& scene) {
  return scene == SceneNames::TeenpattiDashBoard || scene == SceneNames::TeenPattiDashBoard;
}

}  // namespace

void SocketEventReceiver::Awake() {
  if (Inst) return;  // a later copy stays idle
  Inst = this;
  responseSub_ = SocketHandler::OnSocketResponse.Subscribe([this](const Json& e) { ReceiveData(e); });
}

void SocketEventReceiver::OnDestroy() {
  if (Inst != this) return;
  SocketHandler::OnSocketResponse.Unsubscribe(responseSub_);
  Inst = nullptr;
}

const std::string& SocketEventReceiver::ActiveScene() { return eng::Engine::Get().scenes().activeSceneName(); }

void SocketEventReceiver::LoadNow(const std::string& sceneName) { eng::Engine::Get().scenes().LoadScene(sceneName); }

void SocketEventReceiver::ReceiveData(const Json& e) {
  const std::string en = BasicStuff::Read(e, "en");
  static const Json kNoData;
  const Json& data = BasicStuff::Has(e, "data") ? e.at("data") : kNoData;
  Row row = Find(en);
  if (!row) return;
  overlayOpenedByHandler = false;
  try {
    row(*this, data);
  } catch (...) {
    if (overlayOpenedByHandler) CloseOverlay();
    throw;
  }
}

SocketEventReceiver::Row SocketEventReceiver::Find(const std::string& en) {
  static const std::unordered_map<std::string, Row> table = {
      // Tambola table snapshot; also clears the "CN" gate once applied (its reader's part).
      {"RJTT", [](Self&, const Json& d) {
         eng::LogInfo("EN_my goddD___________________________" + LogMask::Text(d));
         Tambola().Readers.set_RJTT_GTI_Data(d);
       }},
      {"BVL", [](Self&, const Json& d) { TeenPatti().PlayNowController.OnReceive_BVL_Event(d); }},
      {"chips", [](Self&, const Json& d) { TeenPatti().TeenPattiMatchController.OnReceiveChips(d); }},
      {"CLAIM", [](Self&, const Json& d) { Tambola().TambolaMatchController.OnReceiveCLAIM(d); }},
      {"CN", [](Self& self, const Json& d) { self.TambolaNumber(d); }},
      {"CPT", [](Self&, const Json& d) { Refusal(Ludo().LudoGameManager.OnReceiveFTAJ, d); }},
      {"CPTT", [](Self&, const Json& d) { Refusal(Tambola().TambolaGameManager.OnReceiveFTAJ, d); }},
      {"DJB", [](Self&, const Json&) { Tambola().TambolaCreateJoinController.onReceive_DJB_Event(); }},
      {"DLT", [](Self&, const Json& d) { Tambola().TambolaMatchController.OnReceiveDeleteTicket(d); }},
      {"ERROR", [](Self& self, const Json& d) {
         self.isERROR = true;
         if (IsTeenPattiLobby(ActiveScene())) TeenPatti().TeenPattiGameManager.onReceive_Error_Event(d);
       }},
      {"FTAJ", [](Self&, const Json& d) { Refusal(Ludo().LudoGameManager.OnReceiveFTAJ, d); }},
      {"FTAJT", [](Self&, const Json& d) { Refusal(Tambola().TambolaGameManager.OnReceiveFTAJ, d); }},
      {"GACM", [](Self&, const Json& d) { Ludo().ChatScreenController.OnReceive_MsgCell(d); }},
      {"GAT", [](Self&, const Json& d) { Tambola().TambolaGameManager.OnReceiveGAT(d); }},
      {"GMDS", [](Self&, const Json& d) { Ludo().LudoGameManager.OnRecieve_GMDS_Data(d); }},
      {"GTI", [](Self&, const Json& d) { Ludo().Readers.Set_GTI_Data(d); }},
      {"GTIT", [](Self&, const Json& d) { Tambola().Readers.GTIT_Data(d); }},
      {"GTITP", [](Self& self, const Json& d) { self.TeenPattiJoined(d); }},
      {"GV", [](Self&, const Json& d) { TeenPatti().VariationController.OnReceive_GV_Event(d); }},
      {"GWA", [](Self&, const Json& d) { Ludo().LudoGameManager.OnRecieve_GWA_Data(d); }},
      {"IC", [](Self& self, const Json& d) { self.ChipsChanged(d); }},
      {"IFPT", [](Self&, const Json& d) { Tambola().TambolaCreateJoinController.onReceiveIFPTEvent(d); }},
      {"JT", [](Self&, const Json& d) { Ludo().Readers.setJTData(d); }},
      {"JTT", [](Self&, const Json& d) { Tambola().Readers.setJTTData(d); }},
      {"KUK", [](Self&, const Json& d) { Ludo().Readers.KUK_SET(d); }},
      {"LT", [](Self&, const Json& d) {
         Ludo().LudoMatchController.RemovePlayerWhenDisconnect(BasicStuff::ReadInt(d, "si"));
       }},
      {"LTT", [](Self&, const Json& d) { Tambola().TambolaMatchController.OnReceiveLTT(d); }},
      {"MP", [](Self&, const Json& d) { Screens().LudoStatictisController.OnReceiveMPData(d); }},
      {"MUK", [](Self&, const Json& d) { Ludo().Readers.MUK_SET_DATA(d); }},
      {"NCC", [](Self& self, const Json&) { self.ForcedRelogin(); }},
      {"NU", [](Self& self, const Json& d) { self.StartCoroutine(self.getNU(d)); }},
      {"PACK", [](Self&, const Json& d) { TeenPatti().TeenPattiMatchController.onReceivePack(d, true); }},
      {"PD", [](Self&, const Json& d) { Screens().CoinStoreController.OnReceive_PD_Event(d); }},
      {"PLAYTP", [](Self&, const Json& d) { Refusal(TeenPatti().TeenPattiGameManager.OnReceivePLAYTP, d); }},
      {"PSCO", [](Self&, const Json&) { LoadNow(SceneNames::LudoPlay); }},
      {"PSCOT", [](Self&, const Json&) { LoadNow(SceneNames::TambolaPlay); }},
      {"PTT", [](Self&, const Json& d) { Ludo().CreateSearchingPlayer.OnReceivePTT_StartTimers(d); }},
      {"PVT_T_R", [](Self&, const Json&) { Ludo().CreateSearchingPlayer.OnReceivePTT_T_R_Event(); }},
      {"RC", [](Self&, const Json& d) { Ludo().Readers.RC_Set_Data(d); }},
      {"removeUser", [](Self&, const Json& d) { TeenPatti().TeenPattiMatchController.OnReceiveRemove_USER(d); }},
      {"REPT", [](Self&, const Json&) { Tambola().TambolaCreateJoinController.onReceive_RFPT_Event(); }},
      {"req_respons", [](Self&, const Json& d) { TeenPatti().TeenPattiMatchController.OnReceiveRespondeSideSHow(d); }},
      {"req_sideshow_recive", [](Self&, const Json& d) { TeenPatti().TeenPattiMatchController.OnReceiveSideSHow(d); }},
      {"RJT_GTI", [](Self&, const Json& d) { Ludo().Readers.RJT_GTI_SET(d); }},
      {"RJTP", [](Self&, const Json& d) { TeenPatti().TeenPattiMatchController.ReceiveRJTT(d); }},
      {"RTS", [](Self&, const Json&) { CloseOverlay(); }},
      {"SC", [](Self&, const Json& d) { TeenPatti().TeenPattiMatchController.onReceiveSCData(d); }},
      {"SEE_CARD", [](Self&, const Json& d) { TeenPatti().TeenPattiMatchController.onReceiveSee_Cards(d); }},
      {"SEMOJI", [](Self&, const Json& d) { Ludo().LudoEmojiController.OnReceiveEmojiEvent(d); }},
      {"SETTING", [](Self& self, const Json& d) { self.SET_SETTING_DATA(d); }},
      {"SG", [](Self&, const Json& d) {
         TeenPatti().TeenPattiMatchController.SetGameStartTxt(BasicStuff::ReadInt(d, "time"));
       }},
      {"SHOW", [](Self&, const Json& d) { TeenPatti().TeenPattiMatchController.OnReceiveShowCards(d); }},
      {"SMIT", [](Self&, const Json& d) { Ludo().GameManager.OnReceiveSMIT(d); }},
      {"SP", [](Self& self, const Json& d) { self.SignInAnswer(d); }},
      {"TAD", [](Self&, const Json& d) {
         // Only the Ludo table reads it; elsewhere nothing would close the overlay.
         if (ActiveScene() != SceneNames::LudoPlay) {
           eng::LogWarning("TAD outside the Ludo table, dropped");
           return;
         }
         OpenOverlay();
         Ludo().Readers.TAD_DATA_SET(d);
       }},
      {"TADT", [](Self&, const Json& d) { Tambola().Readers.TADT_DATA_SET(d); }},
      {"timeOutuser", [](Self&, const Json& d) { TeenPatti().TeenPattiMatchController.onReceivePack(d, false); }},
      {"turn", [](Self& self, const Json& d) { self.TeenPattiTurn(d); }},
      {"TUT", [](Self&, const Json&) { Ludo().LudoMatchController.RESET_turn(); }},
      {"UC", [](Self& self, const Json& d) { self.ChipUpdate(d); }},
      // "update_chips" is known to the server and deliberately ignored, like any other name.
      {"UTS", [](Self&, const Json& d) { Ludo().Readers.UTS_Set_Data(d); }},
      {"WATCH", [](Self&, const Json& d) {
         TeenPatti().TeenPattiMatchController.onReceiveWatchPLayerEvent(BasicStuff::At(d, {"data", "tableInfo"}));
       }},
      {"WC", [](Self& self, const Json& d) { self.RoomAlert(d); }},
      {"WD", [](Self&, const Json& d) { Ludo().GameManager.OnReceiveWinnerevent(d); }},
      {"WFP", [](Self&, const Json& d) { Tambola().TambolaCreateJoinController.onReceiveWFPEvent(d); }},
      {"WFPP", [](Self&, const Json&) { TeenPatti().TeenPattiMatchController.OnReceiveWaitForPlayer(); }},
      {"winner", [](Self&, const Json& d) {
         if (ActiveScene() == SceneNames::TeenPattiPlay) TeenPatti().TeenPattiMatchController.OnReceiveWinner(d);
       }},
      {"WINT", [](Self&, const Json& d) { Tambola().TambolaMatchController.OnReceiveWINT(d); }},
  };
  auto it = table.find(en);
  return it == table.end() ? nullptr : it->second;
}

void SocketEventReceiver::Refusal(HandlerSlots::DataSlot& slot, const Json& data) {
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
    const std::string name = BasicStuff::Read(game, "name");
    if (name == "Teenpatti") gs.TeenpattiStatus = BasicStuff::ReadBool(game, "status");
    else if (name == "Tambola") gs.TambolaStatus = BasicStuff::ReadBool(game, "status");
    else if (name == "Ludo") gs.LudoStatus = BasicStuff::ReadBool(game, "status");
  }
  gs.userinfo.Player_Seat = -1;

  Settings::SetString(SettingsKeys::ULT, BasicStuff::Read(data, "ult"));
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
  std::string scene;
  switch (gs.gameSelection) {
    case GS::GameSelection::Ludo:
      gs.gameMode = GS::GameMode::CLASSIC;
      scene = SceneNames::LudoPlay;
      break;
    case GS::GameSelection::Tambola:
      scene = SceneNames::TambolaPlay;
      isCN = true;
      break;
    case GS::GameSelection::TeenPatti: scene = SceneNames::TeenPattiPlay; break;
  }
  LoadNow(scene);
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
  gs.userinfo.Chips = BasicStuff::ReadDouble(data, "Chips");
  gs.winAmount = BasicStuff::Read(data, "winChips");
  if (ActiveScene() == SceneNames::TeenPattiPlay) TeenPatti().TeenPattiMatchController.OnReceiveUC(data);
}

void SocketEventReceiver::ChipsChanged(const Json& data) {
  eng::LogInfo("__212_________ICCCCC________________" + LogMask::Text(data));
  CloseOverlay();
  const std::string& scene = ActiveScene();
  if (scene == SceneNames::LudoDashBoard) Ludo().LudoGameManager.OnReceiveIC_CHIPS();
  else if (scene == SceneNames::TambolaDashBoard) Tambola().TambolaGameManager.OnReceiveIC_CHIPS();
  else if (IsTeenPattiLobby(scene)) TeenPatti().TeenPattiGameManager.onReceive_IC_Event();
}

void SocketEventReceiver::TeenPattiJoined(const Json& data) {
  isERROR = false;
  LoadNow(SceneNames::TeenPattiPlay);
  State().table_ID = BasicStuff::Read(data, "_id");
  StartCoroutine(getGTI(data));
}

void SocketEventReceiver::RoomAlert(const Json& data) {
  CloseOverlay();
  const std::string msg = BasicStuff::Read(data, "msg");
  if (State().gameSelection == GS::GameSelection::Tambola)
    Tambola().TambolaCreateJoinController.openAlertPopup(msg);
  else
    Ludo().PlayWithFriendsController.openAlertPopup(msg);
}

void SocketEventReceiver::TeenPattiTurn(const Json& data) {
  auto& table = TeenPatti().TeenPattiMatchController;
  table.CloseGameStarttxt();
  table.SetActive_player(BasicStuff::ReadInt(data, {"data", "ct"}));
  table.WhenTimerStarted(0, data);
}

void SocketEventReceiver::TambolaNumber(const Json& data) {
  if (isCN) return;
  eng::LogInfo("get_____CNN__________");
  Tambola().TambolaMatchController.OnReceiveCN(data);
  CloseOverlay();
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
    Settings::SetInt(key, BasicStuff::Read(data, field) == "1" ? 1 : 0);
    return;
  }
}

eng::Routine SocketEventReceiver::loadScene(std::string sceneName) {
  co_await eng::WaitForSeconds(kSceneDelay);
  LoadNow(sceneName);
}

eng::Routine SocketEventReceiver::loadSceneLogin(Json data) {
  OpenOverlay();
  LoadNow(SceneNames::Login);
  co_await eng::WaitForSeconds(kLoginErrorDelay);
  Screens().Login.OnClickReceiveSPError(data);
}

eng::Routine SocketEventReceiver::getGTI(Json data) {
  co_await eng::WaitForSeconds(kTableDelay);
  TeenPatti().TeenPattiMatchController.ReceiveGTIEvent(data);
}

eng::Routine SocketEventReceiver::getNU(Json data) {
  co_await eng::WaitForSeconds(kTableDelay);
  TeenPatti().TeenPattiMatchController.OnReceiveNU(data);
}
