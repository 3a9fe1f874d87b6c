#pragma once
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace eng {
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace eng

// The private-room panel of the Tambola lobby ("CreateJoin"): a creator makes a room under a
// five-character code and approves or refuses each join request; a friend asks to join with the
// code and waits for the creator's answer; the creator starts the game.
class TambolaCreateJoinController : public eng::Component {
 public:
  enum class createJoin { Crate = 0, Join = 1 };

  static constexpr char kAlphabet[] = "QWERTYUIOPLKJKHGFDSAZXCVBNM0123456789";
  static constexpr int kCodeLength = 5;
  static constexpr int kRoomSeats = 4;
  static constexpr int kFees[] = {1000, 2000, 3000};
  static constexpr char kCodePrefix[] = "Your room code : ";
  static constexpr double kAnswerShown = 2;
  static constexpr double kCloseStep = 0.1;

  static inline TambolaCreateJoinController* Inst = nullptr;

  eng::Ref<eng::GameObject> createScreen, joinScreen, waitPlayerScreen, endGameScreen;
  eng::Ref<eng::GameObject> alertPopUp;
  eng::Ref<eng::Text> alertText;
  std::string partyName;
  std::string joinId;
  eng::Ref<eng::Text> roomId, waitRoomId;
  std::array<eng::Ref<eng::Image>, 3> create, join;
  std::string randomString;
  int ticketValue = kFees[0];
  eng::Ref<eng::GameObject> playBtn, joinBtn;
  createJoin GetCreateJoin = createJoin::Crate;
  std::vector<eng::Ref<eng::GameObject>> waitPlayerList;
  eng::Ref<eng::GameObject> NotificatioPopUp, NotificatioPopUpOpponent;
  eng::Ref<eng::Text> notifyText, notifyOppnentText;
  eng::Ref<eng::GameObject> playerParent, playerTemplate;
  std::string request_Id, s_ID, tb_Id;
  int bv = 0;
  // Join requests that came while another was showing, answered in turn.
  struct JoinRequest {
    std::string id, table, seat, message;
    int fee = 0;
  };
  std::deque<JoinRequest> waitingRequests;
  eng::Ref<eng::InputField> partyNameField, joinIdField;

  // A room code of kCodeLength characters of kAlphabet, drawn from the engine's random source.
  static std::string MakeRoomCode();

  void Awake() override;
  void OnDestroy() override;

  void onSelectGameButtons(const std::string& btnName);
  void OnEnterEndPartyName(eng::InputField* inputField);
  void OnEnterEndJoinId(eng::InputField* inputField);
  void onClickAcceptButton();
  void onClickDeniedButton();
  void resetRoomID();
  // The panel as it opens from the lobby: the choice of creating or joining, nothing typed, one
  // ticket; left as it stands while the player is in a room.
  void OpenFresh();

  void onReceiveIFPTEvent(const EventEnvelope& data);
  void onReceiveWFPEvent(const EventEnvelope& data);
  void onReceive_DJB_Event();
  void onReceive_RFPT_Event();
  void openAlertPopup(const std::string& msg);

  void GeneratePlayer(int si, const std::string& name, const std::string& picURL, const std::string& ult = "");
  void setRoomIdForJoinPlayers(const std::string& code);
  void OpenWaitforPlayerPopup();
  void EnablePlayBtn();
  void EnableJoinBtn();

 private:
  void ClearWaitingList();
  void ShowRequest(const JoinRequest& request);
  // After an answer: the next waiting request, or the popup closes.
  void NextRequest();
  void ChooseTickets(std::array<eng::Ref<eng::Image>, 3>& radios, int count);
  void ShowCode(const std::string& code);
  eng::Routine CloseRoomLater();
};
