/*
 * Shows the server's canned messages as a list of buttons and sends the one tapped. An answer
 * opens the panel, clears the previous cells and hands the kept messages to rows_, which adds them
 * through AddCell one by one. Closing hides the panel but leaves the cells in place until the next
 * answer clears them.
 */
#include "ludo/match/ChatScreenController.h"

#include <algorithm>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ludo/protocol/LudoRequests.h"
#include "shell/anim/PanelAnimations.h"
#include "shell/kit/SendRequest.h"
#include "shell/look/Widgets.h"
#include "shell/sound/SoundManager.h"

void chatPreFab::OnClickMessage() {
  if (auto* sm = SoundManager::Inst) sm->PlayChatClip(id);
  SendRequest("ChatScreenController", LudoRequests::SEND_SMIT_DATA(msgtext));
}

void ChatScreenController::Awake() {
  Inst = this;
  chatCell.clear();
  msgList = nlohmann::ordered_json::object();
}

void ChatScreenController::OnDestroy() {
  if (Inst == this) Inst = nullptr;
}

void ChatScreenController::OnReceive_MsgCell(const nlohmann::ordered_json& data) {
  gameObject().rect().SetScale(1);
  PanelAnimations::OpenPanelWithAnim(gameObject().Find("BG"));
  PanelAnimations::OpenButtonsWithAnim(gameObject().Find("BackToPlay"));
  DE_cells();
  msgList = nlohmann::ordered_json::array();
  if (!data.is_array()) {
    // The panel is already open and its old cells are gone, so an answer of the wrong type shows
    // an empty list.
    eng::LogWarning("GACM: the messages are no list");
    return;
  }
  const std::size_t kept = std::min(data.size(), kMaxMessages);
  if (kept < data.size())
    eng::LogWarning("GACM: " + std::to_string(data.size()) + " messages, the first " + std::to_string(kept) + " listed");
  for (std::size_t i = 0; i < kept; ++i) msgList.push_back(data[i]);
  eng::LogInfo("chatCell______Win___________" + msgList.dump());
  // A new answer ends a fill still running, so cells are never doubled.
  rows_.Start(*this, msgList, kCellGap, [this](const nlohmann::ordered_json& m) { AddCell(m); });
}

void ChatScreenController::AddCell(const nlohmann::ordered_json& message) {
  auto* parent = Chatparent.get();
  if (!parent) return;
  // The id is the cell's position, 0 for the first message, and OnClickMessage picks the clip by
  // it, so clips follow the order of the answer.
  const int id = static_cast<int>(chatCell.size());
  const std::string text = BasicStuff::Text(message);
  auto* cell = MakeButton(*parent, "Message" + std::to_string(id), text, ButtonStyle::Neutral);
  cell->rect().sizeDelta = {520, kCellHeight};
  auto* component = cell->AddComponent<chatPreFab>();
  component->id = id;
  component->msgtext = text;
  // The handler holds a reference that is checked on tap, so a destroyed cell is not called.
  eng::Ref<chatPreFab> ref(component);
  BindAction(*cell, [ref](const std::string&) {
    if (auto* c = ref.get()) c->OnClickMessage();
  });
  chatCell.emplace_back(component);
}

void ChatScreenController::onClickBackBtn() {
  if (auto* sm = SoundManager::Inst) sm->PlaySound(sm->ButtonClick);
  PanelAnimations::ClosePanelWithAnim(gameObject().Find("BG"));
  // Waits 0.25 s before scaling to 0 so that the closing animation can be seen.
  Invoke("closeParent", kCloseDelay, [this] {
    gameObject().rect().SetScale(0);
    if (auto* back = gameObject().Find("BackToPlay")) back->rect().SetScale(0);
  });
}

void ChatScreenController::Hide() {
  gameObject().rect().SetScale(0);
  PanelAnimations::ClosePanelWithAnim(gameObject().Find("BG"));
  PanelAnimations::CloseButtonsWithAnim(gameObject().Find("BackToPlay"));
}

void ChatScreenController::DE_cells() {
  // Stopped first, or a fill still running would add cells to the list being cleared.
  rows_.Stop();
  for (auto& ref : chatCell)
    if (auto* c = ref.get()) c->gameObject().Destroy();
  chatCell.clear();
  msgList = nlohmann::ordered_json::array();
}
