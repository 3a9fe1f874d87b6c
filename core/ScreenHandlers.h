#pragma once
#include <string>

#include "core/EventEnvelope.h"
#include "core/ScreenSlot.h"
#include "engine/time/Routine.h"

// The handlers of the server events that the screens above this layer own, by controller and
// method. The dispatcher (SocketEventReceiver) calls them; each screen binds its own when it
// lands, usually with BindInst so that an event for a screen that is not loaded is dropped.
struct ScreenHandlers {
  using Data = const EventEnvelope&;
  using DataSlot = ScreenSlot<void(Data)>;
  using CallSlot = ScreenSlot<void()>;
  using IntSlot = ScreenSlot<void(int)>;
  using TextSlot = ScreenSlot<void(const std::string&)>;
  // Started as a routine of the dispatcher's app-wide object; takes its data by value.
  using RoutineSlot = ScreenSlot<eng::Routine(EventEnvelope)>;

  // Shell services.
  struct {
    TextSlot OpenLoadingScreen{"LudoLoading::OpenLoadingScreen"};
    CallSlot CloseLoadingScreen{"LudoLoading::CloseLoadingScreen"};
  } LudoLoading;
  struct {
    DataSlot OnClickReceiveSPError{"Login::OnClickReceiveSPError"};
  } Login;
  struct {
    TextSlot SetUlt{"LoginProccess::Ult"};
  } LoginProccess;
  struct {
    DataSlot OnReceive_PD_Event{"CoinStoreController::OnReceive_PD_Event"};
  } CoinStoreController;
  struct {
    DataSlot OnReceiveMPData{"LudoStatictisController::OnReceiveMPData"};
  } LudoStatictisController;

  // Readers of Ludo and Tambola table events kept with the dispatcher; the game layers bind them.
  struct {
    DataSlot Set_GTI_Data{"SocketEventReceiver::Set_GTI_Data"};
    DataSlot GTIT_Data{"SocketEventReceiver::GTIT_Data"};
    DataSlot setJTData{"SocketEventReceiver::setJTData"};
    DataSlot setJTTData{"SocketEventReceiver::setJTTData"};
    DataSlot KUK_SET{"SocketEventReceiver::KUK_SET"};
    DataSlot MUK_SET_DATA{"SocketEventReceiver::MUK_SET_DATA"};
    DataSlot RC_Set_Data{"SocketEventReceiver::RC_Set_Data"};
    RoutineSlot RJT_GTI_SET{"SocketEventReceiver::RJT_GTI_SET"};
    DataSlot set_RJTT_GTI_Data{"SocketEventReceiver::set_RJTT_GTI_Data"};
    DataSlot TAD_DATA_SET{"SocketEventReceiver::TAD_DATA_SET"};
    DataSlot TADT_DATA_SET{"SocketEventReceiver::TADT_DATA_SET"};
    DataSlot UTS_Set_Data{"SocketEventReceiver::UTS_Set_Data"};
  } Readers;

  // Ludo.
  struct {
    DataSlot OnReceiveFTAJ{"LudoGameManager::OnReceiveFTAJ"};
    DataSlot OnRecieve_GMDS_Data{"LudoGameManager::OnRecieve_GMDS_Data"};
    DataSlot OnRecieve_GWA_Data{"LudoGameManager::OnRecieve_GWA_Data"};
    CallSlot OnReceiveIC_CHIPS{"LudoGameManager::OnReceiveIC_CHIPS"};
  } LudoGameManager;
  struct {
    IntSlot RemovePlayerWhenDisconnect{"LudoMatchController::RemovePlayerWhenDisconnect"};
    CallSlot RESET_turn{"LudoMatchController::RESET_turn"};
  } LudoMatchController;
  struct {
    DataSlot OnReceiveSMIT{"GameManager::OnReceiveSMIT"};
    DataSlot OnReceiveWinnerevent{"GameManager::OnReceiveWinnerevent"};
  } GameManager;
  struct {
    DataSlot OnReceive_MsgCell{"ChatScreenController::OnReceive_MsgCell"};
  } ChatScreenController;
  struct {
    DataSlot OnReceiveEmojiEvent{"LudoEmojiController::OnReceiveEmojiEvent"};
  } LudoEmojiController;
  struct {
    DataSlot OnReceivePTT_StartTimers{"CreateSearchingPlayer::OnReceivePTT_StartTimers"};
    CallSlot OnReceivePTT_T_R_Event{"CreateSearchingPlayer::OnReceivePTT_T_R_Event"};
  } CreateSearchingPlayer;
  struct {
    TextSlot openAlertPopup{"PlayWithFriendsController::openAlertPopup"};
  } PlayWithFriendsController;

  // Tambola.
  struct {
    DataSlot OnReceiveCLAIM{"TambolaMatchController::OnReceiveCLAIM"};
    DataSlot OnReceiveCN{"TambolaMatchController::OnReceiveCN"};
    DataSlot OnReceiveDeleteTicket{"TambolaMatchController::OnReceiveDeleteTicket"};
    DataSlot OnReceiveLTT{"TambolaMatchController::OnReceiveLTT"};
    DataSlot OnReceiveWINT{"TambolaMatchController::OnReceiveWINT"};
  } TambolaMatchController;
  struct {
    DataSlot OnReceiveFTAJ{"TambolaGameManager::OnReceiveFTAJ"};
    DataSlot OnReceiveGAT{"TambolaGameManager::OnReceiveGAT"};
    CallSlot OnReceiveIC_CHIPS{"TambolaGameManager::OnReceiveIC_CHIPS"};
  } TambolaGameManager;
  struct {
    CallSlot onReceive_DJB_Event{"TambolaCreateJoinController::onReceive_DJB_Event"};
    DataSlot onReceiveIFPTEvent{"TambolaCreateJoinController::onReceiveIFPTEvent"};
    CallSlot onReceive_RFPT_Event{"TambolaCreateJoinController::onReceive_RFPT_Event"};
    DataSlot onReceiveWFPEvent{"TambolaCreateJoinController::onReceiveWFPEvent"};
    TextSlot openAlertPopup{"TambolaCreateJoinController::openAlertPopup"};
  } TambolaCreateJoinController;

  // Teen Patti.
  struct {
    DataSlot OnReceiveChips{"TeenPattiMatchController::OnReceiveChips"};
    DataSlot OnReceiveNU{"TeenPattiMatchController::OnReceiveNU"};
    ScreenSlot<void(Data, bool)> onReceivePack{"TeenPattiMatchController::onReceivePack"};
    DataSlot OnReceiveRespondeSideSHow{"TeenPattiMatchController::OnReceiveRespondeSideSHow"};
    DataSlot OnReceiveSideSHow{"TeenPattiMatchController::OnReceiveSideSHow"};
    DataSlot ReceiveRJTT{"TeenPattiMatchController::ReceiveRJTT"};
    DataSlot ReceiveGTIEvent{"TeenPattiMatchController::ReceiveGTIEvent"};
    RoutineSlot onReceiveSCData{"TeenPattiMatchController::onReceiveSCData"};
    DataSlot onReceiveSee_Cards{"TeenPattiMatchController::onReceiveSee_Cards"};
    IntSlot SetGameStartTxt{"TeenPattiMatchController::SetGameStartTxt"};
    DataSlot OnReceiveShowCards{"TeenPattiMatchController::OnReceiveShowCards"};
    CallSlot CloseGameStarttxt{"TeenPattiMatchController::CloseGameStarttxt"};
    // TeenPattiMatchController::Active_player, a static of the table.
    IntSlot SetActive_player{"TeenPattiMatchController::Active_player"};
    ScreenSlot<void(int, Data)> WhenTimerStarted{"TeenPattiMatchController::WhenTimerStarted"};
    DataSlot OnReceiveUC{"TeenPattiMatchController::OnReceiveUC"};
    DataSlot onReceiveWatchPLayerEvent{"TeenPattiMatchController::onReceiveWatchPLayerEvent"};
    CallSlot OnReceiveWaitForPlayer{"TeenPattiMatchController::OnReceiveWaitForPlayer"};
    DataSlot OnReceiveWinner{"TeenPattiMatchController::OnReceiveWinner"};
    DataSlot OnReceiveRemove_USER{"TeenPattiMatchController::OnReceiveRemove_USER"};
  } TeenPattiMatchController;
  struct {
    DataSlot onReceive_Error_Event{"TeenPattiGameManager::onReceive_Error_Event"};
    CallSlot onReceive_IC_Event{"TeenPattiGameManager::onReceive_IC_Event"};
    DataSlot OnReceivePLAYTP{"TeenPattiGameManager::OnReceivePLAYTP"};
  } TeenPattiGameManager;
  struct {
    DataSlot OnReceive_BVL_Event{"PlayNowController::OnReceive_BVL_Event"};
  } PlayNowController;
  struct {
    DataSlot OnReceive_GV_Event{"VariationController::OnReceive_GV_Event"};
  } VariationController;
};
