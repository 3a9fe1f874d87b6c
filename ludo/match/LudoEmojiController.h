#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {
class GameObject;
}
class GameManager;

// One emoji of the picker: a tap sends it to the table.
class EmojiPrefab : public eng::Component {
 public:
  int id = 0;
  void OnClickEmoji();
};

// The emoji picker of the match screen and the emoji received from the table.
class LudoEmojiController : public eng::Component {
 public:
  static constexpr int kEmoji = 30;
  static constexpr double kShowSeconds = 2;

  static inline LudoEmojiController* Inst = nullptr;

  // The match screen whose panels show the emoji received.
  eng::Ref<GameManager> screen;
  std::vector<eng::Ref<eng::GameObject>> emojiList;

  void Awake() override;
  void OnDestroy() override;

  void OnCLickEmojiBtn();
  void CloseDestroyEmojiPrefab();
  void OnReceiveEmojiEvent(const nlohmann::ordered_json& data);
  void closeEmoji();

  // Whether `eid` names one of the emoji ("Emoji_0" .. "Emoji_29"), the only names that may
  // form a resource path.
  static bool KnownEmoji(const std::string& eid);
  static std::string EmojiName(int i) { return "Emoji_" + std::to_string(i); }

 private:
  eng::GameObject* content() const;
};
