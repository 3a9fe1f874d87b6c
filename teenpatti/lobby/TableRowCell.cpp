/*
 * Links a row's texts and play button to children found by name, writes a list entry into the
 * texts, and builds the join request from them. The boot is kept nowhere but in the tableAmount
 * text: SendPlay parses what Show wrote there, so any formatting added to that text affects the
 * request.
 */
#include "teenpatti/lobby/TableRowCell.h"

#include "core/BasicStuff.h"
#include "core/SocketEventManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/kit/SendRequest.h"
#include "teenpatti/protocol/TeenPattiRequests.h"

namespace {

eng::Text* TextOf(eng::GameObject& row, const char* name) {
  auto* object = row.FindDeep(name);
  return object ? object->GetComponent<eng::Text>() : nullptr;
}

void Set(const eng::Ref<eng::Text>& text, const std::string& value) {
  if (auto* t = text.get()) t->text = value;
}

}  // namespace

void TableRowCell::Awake() {
  seriesNo = TextOf(gameObject(), "seriesNo");
  tableAmount = TextOf(gameObject(), "tableAmount");
  stake = TextOf(gameObject(), "stake");
  maxPlayers = TextOf(gameObject(), "maxPlayers");
  if (auto* play = gameObject().FindDeep(kPlay))
    if (auto* button = play->GetComponent<eng::Button>()) {
      // The handler holds a Ref and looks the row up at each click, so a row that is gone is
      // skipped.
      eng::Ref<TableRowCell> self(this);
      button->onClick.Subscribe([self] {
        if (auto* row = self.get()) row->OnClickPlayNowBtn();
      });
    }
}

// Reads every value before setting a text, so an entry that throws leaves the row unchanged. The
// "00" is a fixed prefix: index 0 gives "001", index 9 gives "0010".
void TableRowCell::Show(int index, const EventEnvelope& entry) {
  const std::string boot = BasicStuff::Read(entry, "boot_amt");
  const std::string limit = BasicStuff::Read(entry, "pot_limit");
  const std::string seats = BasicStuff::Read(entry, "totaluser");
  Set(seriesNo, "00" + std::to_string(index + 1));
  Set(tableAmount, boot);
  Set(stake, limit);
  Set(maxPlayers, seats);
}

bool TableRowCell::SendPlay(const std::string& mode) const {
  int boot = 0;
  try {
    boot = BasicStuff::ParseInt(tableAmount ? tableAmount.get()->text : std::string());
  } catch (const ReadError& e) {
    eng::LogWarning(std::string("table row: ") + e.what());
    return false;
  }
  return SendRequest("table row", TeenPattiRequests::SEND_PLAYTP_DATA(boot, mode));
}
