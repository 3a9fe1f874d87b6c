#pragma once
#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class IMGLoader;

namespace eng {
class GameObject;
class Text;
}  // namespace eng

// What the two private-room waiting screens share: a player slot per seat of the room (up to
// four), the own player first and the other seats in ascending order, each with a name and a
// picture, and the entry amount.
class RoomWaitingScreen : public eng::Component {
 public:
  static constexpr char kEntryAmount[] = "Entry Amount : ";
  static constexpr char kWaiting[] = "Waiting..";
  static constexpr char kNoPicture[] = "Dashboard/profile_ic";

  eng::Ref<eng::Text> entryAmountText;
  // player1 .. player4 and p1PP .. p4PP.
  std::array<eng::Ref<eng::Text>, 4> players;
  std::array<eng::Ref<IMGLoader>, 4> pictures;

  void Awake() override;

  // Shows the first `seats` slots (2 to 4) and hides the rest.
  void ShowSeats(int seats);
  // Seat `si`'s player into its slot, shown even past the room's size; a seat that has no slot
  // changes nothing (logged).
  void setPlayerName(int si, const std::string& name, const std::string& PicURL, const std::string& Ult);
  void seBootValue(const std::string& value);
  // Slots 2 to 4 back to waiting; the own slot stays.
  void resetData();

 private:
  std::array<eng::Ref<eng::GameObject>, 4> slots_;
};
