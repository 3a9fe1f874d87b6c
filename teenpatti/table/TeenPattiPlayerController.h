#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "teenpatti/table/TeenPattiCardDetail.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
class IMGLoader;
class TeenPattiCardController;

// One seat of the Teen Patti table: the player's name, picture and chips, three card slots, the
// turn ring and the badges. The table decides what it shows; the seat named "1" is the player's
// own, whose chips are the footer's.
class TeenPattiPlayerController : public eng::Component {
 public:
  static constexpr char kOwnSeat[] = "1";
  static constexpr int kSlots = 3;

  int Playerid = 0;
  std::string _id;
  int seatindex = -1;
  int point = 0;
  std::string username, profiledp;
  bool iswinner = false;
  int timeout = 0;
  double chips = 0;
  std::string status = "none";  // "none", "play", "pack" or "watch"
  std::string storechips;
  int isRobot = 0;

  eng::Ref<eng::GameObject> timerGlow, winnerGlow;
  eng::Ref<IMGLoader> profilePic;
  eng::Ref<eng::Image> timerFill;
  eng::Ref<eng::GameObject> Cards;
  eng::Ref<eng::GameObject> Blind, Chaal, CardSeen, TimeOver, Pack, Watch;
  eng::Ref<eng::GameObject> userChips;
  eng::Ref<eng::Text> chipsText, userName;
  eng::Ref<eng::GameObject> dealer, PackCircle, NotSeat, winnerRing;
  eng::Ref<eng::GameObject> winAnimation;  // set by the scene

  std::vector<TeenPattiCardDetail> card_list;
  std::vector<eng::Ref<TeenPattiCardController>> cardsList;
  bool cardSeenOrNot = false;
  bool cardSeen = false;
  const std::array<std::string, 3> c = {"K", "Lac", "Cr"};

  void Awake() override;

  void setProfileData(const EventEnvelope& data);
  void updateChips(const std::string& str);
  // The compact chips text: 2300 gives "2.3 K", 100000 "1 Lac", 10000000 "1 Cr".
  static std::string format(double no);
  void SetCardData(const EventEnvelope& data);
  void SetCardDataAtShow(const EventEnvelope& Card);
  void openCards(bool isSee);

  bool taking_part() const { return status != "none" && status != "pack" && status != "watch"; }
  bool isOwnSeat() const;
  // Slot i's object, or nullptr.
  eng::GameObject* slot(int i) const;
  void SetRing(float fill);
};
