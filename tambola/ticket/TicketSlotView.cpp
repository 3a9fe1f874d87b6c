/*
 * Builds the objects of a ticket slot and wires them to their components. BuildTicketSlot makes
 * the card and its TicketController first, because the rows, buttons and claim panel made after it
 * store their handles there or send their taps to it. AddRow makes the number cells, and
 * AddClaimButton makes a prize button whose amount label goes to the slot and whose covers go to
 * the panel's WinningController. Several object names are lookup keys for the components, so they
 * must change together with the code that searches for them.
 */
#include "tambola/ticket/TicketSlotView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/look/ButtonBinding.h"
#include "shell/look/Widgets.h"
#include "tambola/TambolaLook.h"
#include "tambola/claims/Prizes.h"
#include "tambola/claims/WinningController.h"
#include "tambola/ticket/Ticket.h"
#include "tambola/ticket/TicketController.h"

namespace {

constexpr float kCellW = 48, kCellH = 44, kGap = 3;
// Works out to 9 * 51 + 17 = 476 wide, and the height below to 3 * 47 + 56 = 197. The extra 56
// leaves room for the title band above the rows.
constexpr float kCardW = TicketController::kCellsPerRow * (kCellW + kGap) + 17;
constexpr float kCardH = 3 * (kCellH + kGap) + 56;
constexpr float kPanelW = 280;

void AddRow(eng::GameObject& card, const char* name, int index,
            std::vector<eng::Ref<eng::Text>>& texts) {
  auto* row = card.AddChild(name);
  // Offsets count up from the card's bottom edge, so index 0 is the highest row: the centres lie
  // at 126, 79 and 32.
  row->rect().Place({0, 0}, {kCardW / 2, 10 + (2 - index) * (kCellH + kGap) + kCellH / 2},
                    {kCardW - 14, kCellH});
  for (int i = 0; i < TicketController::kCellsPerRow; ++i) {
    auto* cell = row->AddChild("C" + std::to_string(i + 1));
    // The first cell is centred at 3 + 24 = 27 and the ninth at 435, so the last one ends at 459
    // in a row 462 wide.
    cell->rect().Place({0, 0.5f}, {kGap + i * (kCellW + kGap) + kCellW / 2, 0}, {kCellW, kCellH});
    auto* face = cell->AddComponent<eng::Image>(TambolaLook::Paper);
    face->cornerRadius = 6;
    auto* button = cell->AddComponent<eng::Button>();
    button->disabledTint = {226, 204, 160, 255};
    // The mark goes under the number, which stays readable through it.
    auto* mark = TambolaLook::Picture(*cell, "selected", "Tambola/mark", {0, 0}, {40, 40});
    mark->rect().SetScale(0);
    auto* text = MakeLabel(*cell, "text", "", 26, TambolaLook::Ink);
    text->GetComponent<eng::Text>()->bold = true;
    text->rect().Fill();
    // Added after "selected" and "text" exist, since Ticket::Awake looks both up by these names.
    auto* ticket = cell->AddComponent<Ticket>();
    OnTap(*cell, *ticket, &Ticket::OnTicketButtonClick);
    texts.emplace_back(text->GetComponent<eng::Text>());
  }
}

eng::GameObject* AddClaimButton(eng::GameObject& panel, WinningController& winning, TicketController& slot,
                                const Prize& prize, int n) {
  const float col = static_cast<float>(prize.id % 2), line = static_cast<float>(prize.id / 2);
  auto* button = MakeButton(panel, prize.ButtonName(n), prize.label, ButtonStyle::Accent);
  // Wide enough for "Four Corners" with room on both sides.
  button->rect().Place({0, 1}, {8 + col * 134 + 65, -(12 + line * 60 + 26)}, {130, 54});
  auto* label = button->Find("Label");
  label->rect().Fill(4, 2, 4, 22);
  label->GetComponent<eng::Text>()->fontSize = 16;
  label->GetComponent<eng::Text>()->bold = true;
  label->GetComponent<eng::Text>()->wrap = false;
  auto* amount = MakeLabel(*button, "Amount", "-", 18, Theme::TextOnAccent);
  amount->GetComponent<eng::Text>()->bold = true;
  amount->rect().Fill(4, 30, 4, 2);
  // Indexed by prize.id, which must stay within 0..5 and follow this order. writePrizeLabels
  // writes through these handles, so a swapped pair would show amounts on the wrong buttons; until
  // then the label reads "-".
  eng::Ref<eng::Text>* labels[] = {&slot.ef, &slot.tl, &slot.ml, &slot.bl, &slot.fc, &slot.fh};
  *labels[prize.id] = amount->GetComponent<eng::Text>();

  // The three covers of a taken prize: a shade over the button, a stamp and a strike.
  auto* shade = MakePanel(*button, "Taken", TambolaLook::Dim, 12);
  shade->rect().Fill();
  auto* stamp = MakeLabel(*button, "TakenText", "CLAIMED", 18, {255, 120, 120, 255});
  stamp->GetComponent<eng::Text>()->bold = true;
  stamp->rect().Fill();
  stamp->rect().rotation = -12;
  auto* strike = MakePanel(*button, "Strike", {230, 70, 70, 230}, 2);
  strike->rect().Place({0.5f, 0.5f}, {0, 0}, {110, 4});
  strike->rect().rotation = -12;
  eng::GameObject* covers[] = {shade, stamp, strike};
  for (int k = 0; k < 3; ++k) {
    // The covers exist from the start at scale 0, and WinningController gets them by prize id in
    // the order shade, stamp, strike.
    covers[k]->rect().SetScale(0);
    winning.covers[prize.id][k] = covers[k];
  }
  BindButton(*button, winning, &WinningController::OnClickTicktesButtons);
  return button;
}

}  // namespace

eng::GameObject* BuildTicketSlot(eng::GameObject& parent, int n, const std::array<eng::GameObject*, 3>& animations) {
  auto* card = MakePanel(parent, TicketController::ObjectName(n), TambolaLook::Paper, 14);
  card->rect().Place({0, 0.5f}, {kCardW / 2, 0}, {kCardW, kCardH});
  // The number given here and the one in the object's name must agree: Slot goes by the first,
  // while a cell finds its slot by the second.
  auto* slot = card->AddComponent<TicketController>(n);
  slot->ticket = card->GetComponent<eng::Image>();

  auto* band = MakePanel(*card, "Band", {212, 64, 58, 255}, 10);
  band->rect().Place({0.5f, 1}, {0, -24}, {kCardW - 12, 40});
  auto* title = MakeLabel(*band, "Title", "TICKET " + std::to_string(n), 18, Theme::Text, eng::Align::Left);
  title->GetComponent<eng::Text>()->bold = true;
  title->rect().Fill(12, 0, 0, 0);
  title->GetComponent<eng::Text>()->fontSize = 20;

  AddRow(*card, "Top", 0, slot->Topline);
  AddRow(*card, "Middle", 1, slot->MiddleLine);
  AddRow(*card, "Bottom", 2, slot->ThirdLine);

  // Delete (one tap, no confirmation) beside the title, far from Claims at the other end.
  auto* remove = MakeButton(*band, "DeleteBtn", "Delete", ButtonStyle::Danger);
  remove->rect().Place({0, 0.5f}, {170, 0}, {96, 44});
  remove->Find("Label")->GetComponent<eng::Text>()->fontSize = 18;
  OnTap(*remove, *slot, &TicketController::OnclickDeleteBtn);
  auto* toggle = MakeButton(*band, "TicketButton", "Claims", ButtonStyle::Secondary);
  // On the 464-wide band this button spans 358 to 458 and Delete spans 122 to 218, which leaves
  // 140 units between them.
  toggle->rect().Place({1, 0.5f}, {-56, 0}, {100, 44});
  toggle->Find("Label")->GetComponent<eng::Text>()->fontSize = 18;
  OnTap(*toggle, *slot, &TicketController::OnTicketButtonClick);

  auto* panel = MakePanel(*card, "ClaimPanel" + std::to_string(n), TambolaLook::FeltDeep, 14);
  // Anchored to the card's right edge: the centre at 280 / 2 + 10 = 150 leaves a gap of 10 beside
  // the card.
  panel->rect().Place({1, 0.5f}, {kPanelW / 2 + 10, 0}, {kPanelW, kCardH});
  auto* winning = panel->AddComponent<WinningController>();
  for (int k = 0; k < 3; ++k) winning->animate[k] = animations[k];
  for (const auto& prize : Prize::All()) AddClaimButton(*panel, *winning, *slot, prize, n);
  slot->claimPanel = panel;

  auto* layer = MakePanel(*card, "TranparentLayer", {20, 20, 30, 170}, 14);
  layer->rect().Fill();
  auto* blocked = MakeLabel(*layer, "Blocked", "Ticket blocked", Theme::HeadingSize, {255, 150, 150, 255});
  blocked->GetComponent<eng::Text>()->bold = true;
  blocked->rect().Fill();
  // Lets the shown layer take the taps meant for the cells and buttons it covers. The claim panel
  // lies outside the card's area, so the layer does not cover it.
  layer->GetComponent<eng::Image>()->raycastTarget = true;
  // TicketController::Start never scales the layer up; for a blocked slot it only leaves the scale
  // as it finds it.
  layer->rect().SetScale(0);
  slot->TranparentLayer = layer;
  return card;
}
