/*
 * Runs the emoji picker and plays the emoji that arrive from the table. A tap on the emoji button
 * builds the picker's buttons, and a second tap closes it and destroys them. A received emoji
 * hides the picker and grows on its seat's panel with a sound; after kShowSeconds closeEmoji
 * shrinks it and clears the buttons. emojiList holds the buttons between opening and closing, so a
 * path that hides the picker must end in CloseDestroyEmojiPrefab.
 */
#include "ludo/match/LudoEmojiController.h"

#include "core/BasicStuff.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "ludo/protocol/LudoRequests.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/Players.h"
#include "shell/kit/SendRequest.h"
#include "shell/look/Widgets.h"
#include "shell/sound/SoundManager.h"

void EmojiPrefab::OnClickEmoji() {
  auto* image = gameObject().GetComponent<eng::Image>();
  if (!image) return;
  const std::string& sprite = image->sprite;
  // The table gets the bare name: "emoji/Emoji_7" becomes "Emoji_7". Without a slash rfind gives
  // npos, whose + 1 wraps to 0, so the whole string is sent.
  SendRequest("LudoEmojiController", LudoRequests::SEND_SEMOJI_DATA(sprite.substr(sprite.rfind('/') + 1)));
}

void LudoEmojiController::Awake() {
  emojiList.clear();
  Inst = this;
}

void LudoEmojiController::OnDestroy() {
  // A newer instance that has already taken over Inst stays registered.
  if (Inst == this) Inst = nullptr;
}

bool LudoEmojiController::KnownEmoji(const std::string& eid) {
  // Compares whole names, so "Emoji_30" and "Emoji_07" are both refused.
  for (int i = 0; i < kEmoji; ++i)
    if (eid == EmojiName(i)) return true;
  return false;
}

eng::GameObject* LudoEmojiController::content() const {
  // Walks the scroll view, its viewport and the content by child position, so the scroll view must
  // stay the picker's first child; a missing step gives null.
  auto* scroll = gameObject().GetChild(0);
  auto* viewport = scroll ? scroll->GetChild(0) : nullptr;
  return viewport ? viewport->GetChild(0) : nullptr;
}

void LudoEmojiController::OnCLickEmojiBtn() {
  if (auto* sm = SoundManager::Inst) sm->PlaySound(sm->ButtonClick);
  if (!gameObject().rect().hidden()) {
    CloseDestroyEmojiPrefab();
    return;
  }
  auto* scrollObject = gameObject().GetChild(0);
  auto* scroll = scrollObject ? scrollObject->GetComponent<eng::ScrollView>() : nullptr;
  // Scrolling is off while the buttons are added and comes back on once the content is at its top.
  if (scroll) scroll->SetEnabled(false);
  auto* parent = content();
  if (!parent) return;
  for (int i = 0; i < kEmoji; ++i) {
    auto* button = MakeButton(*parent, EmojiName(i), "", ButtonStyle::Neutral);
    button->rect().sizeDelta = {96, 96};
    if (auto* label = button->Find("Label")) label->SetActive(false);
    auto* image = button->GetComponent<eng::Image>();
    image->sprite = "emoji/" + EmojiName(i);
    image->color = eng::Color::White;
    auto* emoji = button->AddComponent<EmojiPrefab>();
    emoji->id = i;
    eng::Ref<EmojiPrefab> ref(emoji);
    BindAction(*button, [ref](const std::string&) {
      if (auto* e = ref.get()) e->OnClickEmoji();
    });
    emojiList.emplace_back(button);
  }
  parent->rect().anchoredPosition.y = 0;
  gameObject().rect().SetScale(1);
  if (scroll) scroll->SetEnabled(true);
}

void LudoEmojiController::CloseDestroyEmojiPrefab() {
  CancelInvoke("OnCLickEmojiBtn");
  CancelInvoke("CloseDestroyEmojiPrefab");
  gameObject().rect().SetScale(0);
  for (auto& ref : emojiList)
    if (auto* b = ref.get()) b->Destroy();
  emojiList.clear();
}

void LudoEmojiController::OnReceiveEmojiEvent(const nlohmann::ordered_json& data) {
  gameObject().rect().SetScale(0);
  const std::string eid = BasicStuff::Read(data, "eid");
  const int si = BasicStuff::ReadInt(data, "si");
  // The name comes from another player and forms resource paths: only the known emoji.
  // The picker is hidden now: an emoji that cannot be shown takes its buttons with it, or the
  // next opening would add its thirty to these.
  if (!KnownEmoji(eid)) {
    eng::LogWarning("SEMOJI: unknown emoji \"" + eid + "\" ignored");
    return CloseDestroyEmojiPrefab();
  }
  auto* gm = screen.get();
  // The seat comes with the message, so it is checked against 0 to 3 before it picks a panel.
  auto* panel = gm && si >= 0 && si <= 3 ? gm->GetPlayerSetIndex(si) : nullptr;
  auto* show = panel ? panel->EmojiShow.get() : nullptr;
  if (!show) {
    eng::LogWarning("SEMOJI: seat " + std::to_string(si) + " has no panel");
    return CloseDestroyEmojiPrefab();
  }
  if (auto* image = show->GetComponent<eng::Image>()) image->sprite = "emoji/" + eid;
  eng::LogInfo("EmojiSound/" + eid);
  if (auto* sm = SoundManager::Inst) sm->PlaySound("EmojiSound/" + eid);
  // Full size is reached after 0.5 s: 0.2 s of delay plus 0.3 s of growth.
  if (eng::Engine::Exists())
    eng::Engine::Get().tweens().Scale(show, 1, 0.3f).delay(0.2f).ease(eng::Ease::EaseOutBounce);
  Invoke("closeEmoji", kShowSeconds, [this] { closeEmoji(); });
}

void LudoEmojiController::closeEmoji() {
  // The seat shown is not remembered, so the emoji of every listed panel is shrunk.
  if (auto* gm = screen.get())
    for (auto& ref : gm->player_list)
      if (auto* p = ref.get())
        if (auto* show = p->EmojiShow.get(); show && eng::Engine::Exists())
          eng::Engine::Get().tweens().Scale(show, 0, 0.3f).delay(0.2f).ease(eng::Ease::EaseInBounce);
  CloseDestroyEmojiPrefab();
}
