/*
 * Carries a prize claim from the button press to the server and shows the outcome. A press is
 * turned by Prize::ByButton into a prize and a slot and sent with the prize amount; the verdict
 * comes back through OnReceiveTicktesButtons, and announced claims through OnReceiveClaimEvent.
 * The covers are both display and state: Cover shows them and Taken reads them back, so there is
 * no separate record of taken prizes to keep in step.
 */
#include "tambola/claims/WinningController.h"

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/SocketEventManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "shell/kit/SendRequest.h"
#include "shell/sound/SoundManager.h"
#include "tambola/claims/TambolaAnimationsController.h"
#include "tambola/protocol/TambolaRequests.h"
#include "tambola/ticket/TicketController.h"

namespace {

void Play(std::string SoundManager::*clip) {
  if (auto* sounds = SoundManager::Inst) sounds->PlaySound(sounds->*clip);
}

}  // namespace

void WinningController::Awake() { Inst = this; }

void WinningController::OnDestroy() {
  // A newer panel may already have put itself in Inst; clearing it then would cut that panel off.
  if (Inst == this) Inst = nullptr;
}

void WinningController::OnClickTicktesButtons(const std::string& btnName) {
  Play(&SoundManager::ButtonClick);
  auto button = Prize::ByButton(btnName);
  if (!button || !GS::Inst) return;
  if (Taken(button->prize->id)) {
    eng::LogInfo("WinningController: " + btnName + " is taken already, no claim sent");
    return;
  }
  int chips = 0;
  try {
    // The amount is held as text and may not be a number yet. When the conversion throws, the
    // claim is dropped rather than sent with 0 chips.
    chips = BasicStuff::ToInt(EventEnvelope(GS::Inst->*(button->prize->amount)));
  } catch (const std::exception&) {
    eng::LogWarning("WinningController: no prize amount yet for " + btnName + ", claim not sent");
    return;
  }
  SendRequest("WinningController", TambolaRequests::SEND_CLAIM_DATA(chips, button->prize->claim, button->slot));
}

void WinningController::OnReceiveTicktesButtons(const std::string& btnName, bool status) {
  auto button = Prize::ByButton(btnName);
  if (!button) return;
  if (!status) {
    // Refused because another player's claim of it reached the server first: the ticket is
    // still good for the other prizes.
    if (Taken(button->prize->id)) {
      eng::LogInfo("WinningController: " + btnName + " refused, taken by another player first");
      return;
    }
    // A refusal while the prize is still open counts against the ticket, so the whole slot is
    // blocked, not just this prize.
    ticketTranparentLayer(button->slot);
    return;
  }
  Play(button->prize->clip);
  // Slots count from 1 and the array from 0: "TopLine2" plays animate[1].
  if (auto* animation = animate[button->slot - 1].get()) {
    animation->SetActive(true);
    if (auto* picture = animation->GetChild(0))
      if (auto* image = picture->GetComponent<eng::Image>()) image->sprite = button->prize->picture;
  }
  Cover(button->prize->id);
  Invoke("disableAnimation", sec, [this] { disableAnimation(); });
}

void WinningController::OnReceiveClaimEvent(const std::string& claim, int id) {
  if (const Prize* prize = Prize::ByClaim(claim)) Cover(prize->id);
  // The cover above applies to whoever claimed, but the banner is for other players' claims; the
  // player's own win is shown by OnReceiveTicktesButtons.
  if (GS::Inst && id == GS::Inst->userinfo.Player_Seat) return;
  if (auto* banner = TambolaAnimationsController::Inst)
    banner->setAnimations(claim);
  else
    eng::LogWarning("WinningController: no claim banner on this screen");
}

void WinningController::Cover(Prize::Id prize) {
  for (auto& cover : covers[prize])
    if (auto* object = cover.get()) object->rect().SetScale(1);
}

// One visible cover is enough. Unset covers are skipped, so a prize with no cover objects counts
// as open.
bool WinningController::Taken(Prize::Id prize) const {
  for (const auto& cover : covers[prize])
    if (auto* object = cover.get(); object && !object->rect().hidden()) return true;
  return false;
}

void WinningController::ticketTranparentLayer(int ticketNo) {
  auto* slot = TicketController::Slot(ticketNo);
  if (!slot) return;
  slot->blocked = true;
  if (auto* layer = slot->TranparentLayer.get()) layer->rect().SetScale(1);
  if (auto* panel = slot->claimPanel.get()) panel->SetActive(false);
}

void WinningController::disableAnimation() {
  for (auto& animation : animate)
    if (auto* object = animation.get()) object->SetActive(false);
}
