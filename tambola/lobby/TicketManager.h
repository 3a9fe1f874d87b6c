#pragma once
#include <string>

#include "engine/scene/Component.h"

// One ticket offer of the lobby: how many tickets it gives and at what fee.
class TicketManager : public eng::Component {
 public:
  int ticketNumber = 0;
  std::string ticketID;
  int ticketFee = 0;

  // The card's buy button ("BuyPlay"): buys this offer in the lobby's normal or blitz mode.
  void OnclickBuyPlay();

  // The "mode" a buy sends for the lobby mode, or "" when the lobby mode buys nothing.
  static std::string BuyMode(const std::string& modename);
};
