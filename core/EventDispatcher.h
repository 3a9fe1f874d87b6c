#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/EventEnvelope.h"

// The registry of server event names: each name has one owner (core, or the game whose Install
// registered it) and one handler. A shared event that core handles in part passes the rest on
// to the screen it is shown on: its owner registers that part by scene (OnScene).
// Registering a name that another owner holds is an error; the same owner registering it again
// (a second install) replaces its handler. Main thread only.
class EventDispatcher {
 public:
  using Handler = std::function<void(const EventEnvelope& data)>;

  struct Row {
    std::string en;
    std::string scene;  // "" for the event's own row
    std::string owner;
  };

  // One owner's registrations.
  class Owner {
   public:
    explicit Owner(std::string name) : name_(std::move(name)) {}
    const Owner& On(const std::string& en, Handler handler) const;
    const Owner& OnScene(const std::string& en, const std::string& scene, Handler handler) const;

   private:
    std::string name_;
  };

  static Owner For(const std::string& owner) { return Owner(owner); }

  // The handler of `en`, nullptr for a name nobody registered.
  static const Handler* Find(const std::string& en);
  // The part of `en` that the screen of `scene` handles, nullptr if it has none.
  static const Handler* FindScene(const std::string& en, const std::string& scene);
  // Every registration, by name then scene.
  static std::vector<Row> Rows();

 private:
  struct Entry {
    std::string owner;
    Handler handler;
  };
  using Key = std::pair<std::string, std::string>;  // name, scene ("" for the event's own row)

  static std::map<Key, Entry>& Table();
  static void Add(const std::string& owner, Key key, Handler handler);
  static const Handler* Lookup(const Key& key);
};
