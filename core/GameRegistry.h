#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/GS.h"
#include "core/ScreenSlot.h"

// What core and the shell ask of an installed game, registered by the game's Install.
struct GameEntry {
  GS::GameSelection game = GS::GameSelection::Ludo;
  // Its "name" in the sign-in answer's "activeGames", and the flag that entry's "status" sets.
  std::string serverName;
  bool GS::*open = nullptr;
  // The table the sign-in answer returns the player to.
  std::string tableScene;
  // Run as the sign-in answer returns the player to this table, before it loads.
  std::function<void()> returningToTable;
  // A private-room message ("WC") for this game's room screens; empty: the game has none.
  std::function<void(const std::string& msg)> roomAlert;
  // Whether this table has had its result: until then the jingle player stays muted there.
  const ScreenSlot<bool()>* resultIn = nullptr;
};

// The installed games, one entry each. Main thread only.
class GameRegistry {
 public:
  // Replaces the entry of the same game (a second install).
  static void Register(GameEntry entry);
  static const GameEntry* Of(GS::GameSelection game);
  // The game the server calls `serverName`, nullptr for a name no installed game has.
  static const GameEntry* Named(const std::string& serverName);
  // The game whose table `scene` is, nullptr for any other scene.
  static const GameEntry* AtTable(const std::string& scene);

 private:
  static std::vector<GameEntry>& Entries();
};
