/*
 * Replaces other players' cards with a mask in envelopes bound for the log. Install registers
 * Apply as a log filter; Apply uses the event name in "en" to find the entries, and a helper then
 * decides by user id or by seat number whose cards they are. Where the owner cannot be told, the
 * cards are masked.
 */
#include "teenpatti/table/HiddenCardsMask.h"

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "core/LogMask.h"
#include "teenpatti/table/TeenPattiMatchController.h"

namespace {

using Json = nlohmann::ordered_json;

void Blank(Json& entry) {
  auto cards = entry.find("cards");
  if (cards == entry.end() || !cards->is_array()) return;
  // Masks card by card, so the log still shows how many there were.
  for (auto& card : *cards) card = LogMask::kMask;
}

std::string Text(const Json& value) { return BasicStuff::Text(value); }

// Entries that name their user ("userId") keep the signed-in user's cards.
void BlankOthersById(Json* entries) {
  if (!entries || !entries->is_array()) return;
  // With no signed-in user me stays empty and every entry is masked, even one whose own id is
  // empty.
  const std::string me = GS::Inst ? GS::Inst->userinfo.ID : std::string();
  for (auto& entry : *entries) {
    if (!entry.is_object()) continue;
    auto id = entry.find("userId");
    if (id == entry.end() || me.empty() || Text(*id) != me) Blank(entry);
  }
}

// Deal entries name only their seat, so the table's own seat number decides.
void BlankOthersBySeat(Json* entries) {
  if (!entries || !entries->is_array()) return;
  // Without a table the player's seat is unknown, so all hands are masked. With Player_id 2, only
  // an entry whose index reads "2" keeps its cards.
  auto* table = TeenPattiMatchController::Inst;
  for (auto& entry : *entries) {
    if (!entry.is_object()) continue;
    auto index = entry.find("index");
    if (!table || index == entry.end() || Text(*index) != std::to_string(table->Player_id)) Blank(entry);
  }
}

// Null in gives null out, so lookups can be nested: a missing level on the WATCH path ends as
// null, which the helpers ignore.
Json* Member(Json* object, const char* key) {
  if (!object || !object->is_object()) return nullptr;
  auto it = object->find(key);
  return it == object->end() ? nullptr : &*it;
}

}  // namespace

void HiddenCardsMask::Install() { LogMask::SetFilter("teenpatti cards", Apply); }

void HiddenCardsMask::Apply(Json& envelope) {
  if (!envelope.is_object()) return;
  auto en = envelope.find("en");
  if (en == envelope.end() || !en->is_string()) return;
  const std::string name = en->get<std::string>();
  Json* data = Member(&envelope, "data");
  if (name == "SC") BlankOthersBySeat(Member(data, "users"));
  else if (name == "RJTP" || name == "GTITP") BlankOthersById(Member(data, "plyer"));
  else if (name == "NU") BlankOthersById(data);
  else if (name == "WATCH") BlankOthersById(Member(Member(Member(data, "data"), "tableInfo"), "plyer"));
}
