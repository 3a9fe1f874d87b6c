/*
 * Drives one seat panel: its colour, name, chat bubble and the marks of a turn. Most parts are
 * references that may be empty, and a missing one is skipped. The chat bubble is the one part that
 * runs over time: Show_MSG opens it and starts CloseBubble, and the stored routine id links the
 * two.
 */
#include "ludo/table/Players.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ludo/table/GameManager.h"
#include "ludo/table/LudoDice.h"
#include "ludo/table/LudoHomeController.h"
#include "shell/look/Theme.h"
#include "shell/sound/SoundManager.h"

void Players::GeneRatePlayer() {
  auto* home = PlayerHome.get();
  auto* gm = table ? table->screen() : nullptr;
  if (home && gm) home->GeneratePlayer(gm->PlayerPref.get());
}

LudoDice* Players::dice() const {
  auto* button = Dice.get();
  return button ? button->gameObject().GetComponent<LudoDice>() : nullptr;
}

void Players::ShowArrow(bool on) {
  if (auto* arrow = Arrow.get()) arrow->SetActive(on);
}

void Players::ShowGlow(bool on) {
  if (auto* bg = innerBg.get())
    if (auto* glow = bg->gameObject().GetChild(0))
      if (auto* img = glow->GetComponent<eng::Image>()) img->SetEnabled(on);
}

// Every part is switched off whether or not it was on, so this can be called on a panel that has
// no turn.
void Players::EndTurn() {
  if (auto* d = dice()) {
    if (auto* img = d->image()) img->SetEnabled(false);
    d->StopDiceAnimation();
    d->StopTimer();
    d->StopDiceEvent();
    d->myTurn = false;
  }
  if (auto* ring = timerFill.get()) {
    ring->SetEnabled(false);
    ring->fillAmount = 0;
  }
  ShowGlow(false);
  ShowArrow(false);
}

void Players::PlayTurnSound() {
  if (auto* sm = SoundManager::Inst) sm->PlaySound(sm->UserTurn);
}

void Players::ChangeColor() {
  auto* gm = table ? table->screen() : nullptr;
  if (!gm) return;
  struct SeatColour {
    eng::Color light, dark;
    const std::string& bg;
    COLOR colour;
  };
  // Seat order is not the order of COLOR: seat 2 is yellow, but COLOR 2 is blue. The colour
  // therefore comes from this table, not from a cast of SeatIndex.
  const SeatColour seats[4] = {{gm->Red, gm->DRed, gm->RedBG, COLOR::red},
                               {gm->Green, gm->DGreen, gm->GreenBG, COLOR::green},
                               {gm->Yellow, gm->DYellow, gm->YellowBG, COLOR::yellow},
                               {gm->Blue, gm->DBlue, gm->BlueBG, COLOR::blue}};
  if (SeatIndex < 0 || SeatIndex > 3) return;
  const SeatColour& c = seats[SeatIndex];
  light = c.light;
  dark = c.dark;
  if (auto* bg = PlayerBG.get()) bg->sprite = c.bg;
  if (auto* home = PlayerHome.get()) home->color = c.colour;
}

void Players::Show_MSG(const std::string& msg) {
  auto* bubble = chatmsgBG.get();
  auto* box = bubble ? bubble->gameObject().GetChild(0) : nullptr;
  if (!box) return;
  // The close still pending from an earlier message would otherwise shut the new bubble too soon.
  if (_courotain_ChatMSG_POP) StopCoroutine(_courotain_ChatMSG_POP);
  bubble->SetEnabled(true);
  // The panels on the right (P3, P4) turn the bubble's tail towards the screen's middle; the
  // text turns back with it so that it still reads.
  const std::string& name = gameObject().name();
  const float side = name == "P3" || name == "P4" ? -1.0f : 1.0f;
  // This also undoes the zero scale that CloseBubble leaves on the box.
  box->rect().scale = {side, 1};
  auto* label = box->GetChild(0);
  if (label) label->rect().scale = {side, 1};
  auto* text = label ? label->GetComponent<eng::Text>() : nullptr;
  if (text) text->text = msg;
  // The text's preferred width, by the average advance of the font at its size.
  const float width = text ? 0.55f * static_cast<float>(text->fontSize) * static_cast<float>(msg.size()) : 0;
  box->rect().sizeDelta.x = width + padding;
  _courotain_ChatMSG_POP = StartCoroutine(CloseBubble(width));
}

eng::Routine Players::CloseBubble(float width) {
  eng::LogInfo("bubble width " + std::to_string(width));
  co_await eng::WaitForSeconds(kBubbleSeconds);
  // The id is cleared once the wait is over, so that a later Show_MSG does not try to stop a
  // routine that has ended.
  _courotain_ChatMSG_POP = 0;
  auto* bubble = chatmsgBG.get();
  if (!bubble) co_return;
  bubble->SetEnabled(false);
  if (auto* box = bubble->gameObject().GetChild(0)) box->rect().SetScale(0);
}

void Players::ShowName(const std::string& name) {
  auto* label = UserName.get();
  if (!label) return;
  label->text = name;
  const eng::Vec2 room = label->gameObject().rect().sizeDelta;
  // With wrapping off, the width measured below is that of the whole name on one line.
  label->wrap = false;
  for (label->fontSize = Theme::SmallSize; label->fontSize >= kNameLineMinSize; --label->fontSize)
    if (label->preferredWidth() <= room.x) return;
  label->wrap = true;
  // The search starts again from the full size, since two lines may have room for larger letters
  // than one. It stops at kNameMinSize without measuring, so a name too long even for that still
  // gets the smallest size.
  for (label->fontSize = Theme::SmallSize; label->fontSize > kNameMinSize; --label->fontSize)
    if (label->PreferredSize(room.x).y <= room.y) return;
}
