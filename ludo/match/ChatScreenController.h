#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "shell/list/TimedRows.h"

namespace eng {
class GameObject;
}

// One canned message of the chat list: a tap plays its clip and sends it to the table.
class chatPreFab : public eng::Component {
 public:
  int id = 0;
  std::string msgtext;
  void OnClickMessage();
};

// The canned-chat list, filled from the server's "GACM" answer one cell every 0.02 s.
class ChatScreenController : public eng::Component {
 public:
  static constexpr double kCellGap = 0.02;
  // The canned messages a list shows; an answer with more keeps its first ones.
  static constexpr std::size_t kMaxMessages = 50;
  static constexpr double kCloseDelay = 0.25;
  // A message row's height: the table's eight canned messages fit the list whole.
  static constexpr float kCellHeight = 56;

  static inline ChatScreenController* Inst = nullptr;

  eng::Ref<eng::GameObject> Chatparent;
  std::vector<eng::Ref<chatPreFab>> chatCell;
  nlohmann::ordered_json msgList = nlohmann::ordered_json::object();

  void Awake() override;
  void OnDestroy() override;

  void OnReceive_MsgCell(const nlohmann::ordered_json& data);
  void onClickBackBtn();
  void DE_cells();
  // Closes the list at once (a chat message arrived).
  void Hide();

 private:
  void AddCell(const nlohmann::ordered_json& message);
  TimedRows rows_;
};
