#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ludo/table/LudoTableContext.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng
class HomeBlast;
class LudoHomeController;
class LudoMatchController;
class Players;

// Turns the board so the own colour lies in the own corner, lists the yards in seat order,
// gives each seat panel its colour, yard and sprites, and binds yards to seats.
class LudoBoardController : public eng::Component {
 public:
  TableRef table;
  std::vector<eng::Ref<LudoHomeController>> home_controller;
  eng::Ref<eng::Image> AutoBtn;
  std::vector<eng::Ref<Players>> player_list;
  eng::Ref<HomeBlast> DestinationBlast;
  std::array<eng::Ref<eng::GameObject>, 4> s;  // s1..s4
  std::array<eng::Ref<LudoHomeController>, 4> H;  // blue, red, green, yellow
  eng::Ref<eng::GameObject> home;
  // The border around the board, shrunk with it.
  eng::Ref<eng::GameObject> frame;

  void Awake() override;
  void Start() override;

  void setColorOfPLayer(const std::string& tokenName);
  void setPlayersColor();
  void SetUp_HomeName(int no, int p_id);
  void SetUP_Player(int no, int p_id);
  void SetAutoBtn();

  // The board's shrink for a screen of this height and width: 0.95 below 1.4, else 1.
  static float ScaleForScreen(int height, int width);
  // The board's own turn (counter-clockwise degrees) for a colour; -1 for an unknown name.
  static float TurnFor(const std::string& tokenName);
};
