/*
 * Turns event data into what one seat shows: name, picture, chips text, turn ring and cards. Awake
 * looks up the seat's child objects once, and the other methods work on those references, which
 * may be empty. A hand goes through two steps: SetCardDataAtShow checks the cards and stores them
 * in their slots without touching the pictures, then openCards turns the slots face up or face
 * down.
 */
#include "teenpatti/table/TeenPattiPlayerController.h"

#include <cmath>
#include <limits>

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/look/PlainNumber.h"
#include "shell/picture/IMGLoader.h"
#include "teenpatti/table/CardCode.h"
#include "teenpatti/table/TeenPattiCardController.h"
#include "teenpatti/table/TeenPattiMatchController.h"
#include "teenpatti/table/TableLook.h"

namespace {


template <class T>
T* ComponentAt(eng::GameObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void TeenPattiPlayerController::Awake() {
  status = "none";
  cardSeenOrNot = cardSeen = false;
  auto& seat = gameObject();
  timerGlow = seat.Find("TimerGlow");
  winnerGlow = seat.Find("winglow");
  if (auto* picture = seat.Find("ProfilePicture")) profilePic = ComponentAt<IMGLoader>(picture->GetChild(0));
  timerFill = ComponentAt<eng::Image>(seat.Find("TimerFill"));
  Cards = seat.Find("Cards");
  Blind = seat.Find("Blind");
  Chaal = seat.Find("Chaal");
  CardSeen = seat.Find("CardSeen");
  TimeOver = seat.Find("TimeOver");
  Pack = seat.Find("Pack");
  Watch = seat.Find("Watch");
  userName = ComponentAt<eng::Text>(seat.FindDeep("Uname"));
  dealer = seat.Find("dealer");
  PackCircle = seat.Find("PackCircle");
  NotSeat = seat.Find("NotSeat");
  winnerRing = seat.Find("WinRing");
  // The own seat's chips live under the scene's Footer object; other seats have theirs among their
  // own children. With no Footer, chipsOwner becomes null and both chip references stay empty,
  // which updateChips checks for.
  eng::GameObject* chipsOwner = &seat;
  if (isOwnSeat() && eng::Engine::Exists()) chipsOwner = eng::Engine::Get().scenes().Find("Footer");
  userChips = chipsOwner ? chipsOwner->Find("Chips") : nullptr;
  chipsText = ComponentAt<eng::Text>(chipsOwner ? chipsOwner->Find("Chips/ChipsValue") : nullptr);
  // One entry per child in child order, empty where the child has no card component, so index i
  // here and slot(i) mean the same card.
  cardsList.clear();
  if (auto* cards = Cards.get())
    for (int i = 0; i < cards->childCount(); ++i) cardsList.emplace_back(ComponentAt<TeenPattiCardController>(cards->GetChild(i)));
}

bool TeenPattiPlayerController::isOwnSeat() const { return gameObject().name() == kOwnSeat; }

eng::GameObject* TeenPattiPlayerController::slot(int i) const {
  auto* cards = Cards.get();
  return cards ? cards->GetChild(i) : nullptr;
}

void TeenPattiPlayerController::SetRing(float fill) {
  if (auto* ring = timerFill.get()) ring->fillAmount = fill;
}

void TeenPattiPlayerController::setProfileData(const EventEnvelope& data) {
  TableLook::Hide(NotSeat.get());
  TableLook::Show(userChips.get());
  const std::string name = BasicStuff::Read(data, "name");
  if (auto* text = userName.get()) text->text = name;
  updateChips(BasicStuff::Read(data, "chips"));
  status = "play";
  const std::string picture = BasicStuff::Read(data, "pp");
  if (auto* loader = profilePic.get()) loader->LoadIMG(picture, false);
}

void TeenPattiPlayerController::updateChips(const std::string& str) {
  storechips = str;
  const double amount = BasicStuff::ParseDouble(str);
  if (isOwnSeat() && GS::Inst) GS::Inst->userinfo.Chips = amount;
  if (auto* text = chipsText.get()) text->text = format(amount);
}

// Counts the digits before the decimal point, after rounding to two places, and picks the unit
// from that count. Under four digits the rounded number is returned without a unit.
std::string TeenPattiPlayerController::format(double no) {
  const std::string rounded = PlainNumber(std::nearbyint(no * 100) / 100);
  const auto point = rounded.find('.');
  const std::size_t digits = point == std::string::npos ? rounded.size() : point;
  if (digits < 4) return rounded;
  static const std::array<std::string, 3> suffix = {"K", "Lac", "Cr"};
  float divisor = 1000;
  int which = 0;
  // Four or five digits use K, six or seven Lac, eight or more Cr. 150000 has six, so it is
  // divided by 100000 and becomes "1.5 Lac".
  if (digits >= 8) {
    divisor = 10000000;
    which = 2;
  } else if (digits >= 6) {
    divisor = 100000;
    which = 1;
  }
  // Single precision on purpose: eight nines become one hundred million before the division.
  // (An amount beyond single precision's range would make the conversion undefined.)
  const bool tooLarge = std::fabs(no) > std::numeric_limits<float>::max();
  const float single = tooLarge ? (no > 0 ? HUGE_VALF : -HUGE_VALF) : static_cast<float>(no);
  const float tenths = (single / divisor) * 10.0f;
  // Cuts to one decimal instead of rounding: 99999 gives about 999.99 tenths, the floor is 999,
  // and the text is "99.9 K".
  const double value = std::floor(tenths) / 10.0;
  return PlainNumber(value) + " " + suffix[which];
}

void TeenPattiPlayerController::SetCardData(const EventEnvelope& data) {
  SetCardDataAtShow(BasicStuff::At(data, "cards"));
}

void TeenPattiPlayerController::SetCardDataAtShow(const EventEnvelope& Card) {
  if (!Card.is_array()) throw BadValue("\"cards\" is not a list");
  // Refusing more cards than slots keeps cardsList[i] in range in the loop that fills the slots.
  if (Card.size() > cardsList.size())
    throw BadValue("a hand of " + std::to_string(Card.size()) + " cards for " + std::to_string(cardsList.size()) +
                   " slots");
  // The hand is built aside and moved in once complete, so a code whose parsing throws part way
  // leaves card_list and the slots as they were.
  std::vector<TeenPattiCardDetail> hand;
  for (const auto& entry : Card) {
    const std::string code = BasicStuff::Text(entry);
    CardCode parsed = CardCode::Parse(code);
    hand.push_back({this, code, parsed.type, parsed.number});
  }
  card_list = std::move(hand);
  for (std::size_t i = 0; i < card_list.size(); ++i) {
    auto* slotCard = cardsList[i].get();
    if (!slotCard) continue;
    slotCard->type = card_list[i].type;
    slotCard->number = card_list[i].number;
    slotCard->cardName = card_list[i].name;
  }
}

void TeenPattiPlayerController::openCards(bool isSee) {
  TableLook::Show(Cards.get());
  auto* table = TeenPattiMatchController::Inst;
  // Ownership goes by the table's Player_id here, not by the object name as in isOwnSeat, so
  // seatindex must be set before the call for the See button to follow.
  const bool own = table && seatindex == table->Player_id;
  if (own) (isSee ? TableLook::Hide : TableLook::Show)(table->seeButton.get());
  if (isSee) {
    cardSeenOrNot = cardSeen = true;
    for (std::size_t i = 0; i < cardsList.size(); ++i) {
      auto* slotCard = cardsList[i].get();
      if (!slotCard) continue;
      // The face comes from the type and number stored by SetCardDataAtShow, so that call has to
      // come first.
      CardCode::ShowSprite(slot(static_cast<int>(i)), CardCode{slotCard->type, slotCard->number}.facePath());
      TableLook::Show(slot(static_cast<int>(i)));
    }
    return;
  }
  if (auto* cards = Cards.get())
    for (int i = 0; i < cards->childCount(); ++i) {
      CardCode::ShowSprite(cards->GetChild(i), CardCode::kBack);
      TableLook::Show(cards->GetChild(i));
    }
  cardSeenOrNot = cardSeen = false;
}
