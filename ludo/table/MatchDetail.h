#pragma once
#include <string>
#include <vector>

// One seated player of a Ludo match.
struct PlayerInfo {
  int index = 0;
  bool status = true;
  int id = 0;  // the seat; the board binds the yards by it
  std::string name = "";
  std::string profile_pic = "";
  std::string profile_pro = "";
  std::string profile_level = "";
  std::string tokenName = "";  // "red", "green", "blue" or "yellow"
};

// The running Ludo match.
struct MatchDetail {
  int total_player = 0;
  int Player_index = 0;
  int Player_id = 0;
  std::string token = "";
  std::vector<PlayerInfo> player_info;
};
