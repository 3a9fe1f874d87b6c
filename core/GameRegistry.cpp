/*
 * Holds the installed games in one list, which the lookups scan in registration order for the
 * first match.
 */
#include "core/GameRegistry.h"

#include <algorithm>

std::vector<GameEntry>& GameRegistry::Entries() {
  static std::vector<GameEntry> entries;
  return entries;
}

// Adding a new game may reallocate the list and invalidate entry pointers handed out earlier;
// replacing an entry keeps its place.
void GameRegistry::Register(GameEntry entry) {
  auto& entries = Entries();
  auto it = std::find_if(entries.begin(), entries.end(), [&](const GameEntry& e) { return e.game == entry.game; });
  if (it != entries.end())
    *it = std::move(entry);
  else
    entries.push_back(std::move(entry));
}

const GameEntry* GameRegistry::Of(GS::GameSelection game) {
  for (const GameEntry& e : Entries())
    if (e.game == game) return &e;
  return nullptr;
}

const GameEntry* GameRegistry::Named(const std::string& serverName) {
  // Entries without a server name are skipped, so an empty name finds nothing.
  for (const GameEntry& e : Entries())
    if (!e.serverName.empty() && e.serverName == serverName) return &e;
  return nullptr;
}

const GameEntry* GameRegistry::AtTable(const std::string& scene) {
  for (const GameEntry& e : Entries())
    if (!e.tableScene.empty() && e.tableScene == scene) return &e;
  return nullptr;
}
