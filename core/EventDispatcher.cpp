/*
 * Keeps one process-wide table that maps an event name and scene to an owner and a handler. Owners
 * fill it through On and OnScene, which both end in Add; callers query it through Find and
 * FindScene, which both end in Lookup. An empty scene marks the event's own row, so the two kinds
 * of row share the table without colliding.
 */
#include "core/EventDispatcher.h"

#include <stdexcept>

std::map<EventDispatcher::Key, EventDispatcher::Entry>& EventDispatcher::Table() {
  static std::map<Key, Entry> table;
  return table;
}

void EventDispatcher::Add(const std::string& owner, Key key, Handler handler) {
  if (!handler) throw std::logic_error("event \"" + key.first + "\" registered by " + owner + " without a handler");
  auto [it, added] = Table().try_emplace(key, Entry{owner, handler});
  if (added) return;
  // A different owner is refused before anything is written, so the first registration stays in
  // force.
  if (it->second.owner != owner) {
    const std::string where = key.second.empty() ? "" : " in " + key.second;
    throw std::logic_error("event \"" + key.first + "\"" + where + " registered by " + it->second.owner + " and by " +
                           owner);
  }
  it->second.handler = std::move(handler);
}

const EventDispatcher::Owner& EventDispatcher::Owner::On(const std::string& en, Handler handler) const {
  Add(name_, {en, ""}, std::move(handler));
  return *this;
}

const EventDispatcher::Owner& EventDispatcher::Owner::OnScene(const std::string& en, const std::string& scene,
                                                              Handler handler) const {
  // An empty scene would form the same key that On uses and so claim the event's own row.
  if (scene.empty()) throw std::logic_error("event \"" + en + "\" registered by " + name_ + " for no scene");
  Add(name_, {en, scene}, std::move(handler));
  return *this;
}

const EventDispatcher::Handler* EventDispatcher::Lookup(const Key& key) {
  const auto& table = Table();
  auto it = table.find(key);
  // Map nodes do not move, so the pointer outlasts later registrations; a repeat by the same owner
  // changes the handler it points to.
  return it == table.end() ? nullptr : &it->second.handler;
}

const EventDispatcher::Handler* EventDispatcher::Find(const std::string& en) { return Lookup({en, ""}); }

const EventDispatcher::Handler* EventDispatcher::FindScene(const std::string& en, const std::string& scene) {
  return Lookup({en, scene});
}

std::vector<EventDispatcher::Row> EventDispatcher::Rows() {
  std::vector<Row> rows;
  for (const auto& [key, entry] : Table())
    rows.push_back(Row{key.first, key.second, entry.owner});
  return rows;
}
