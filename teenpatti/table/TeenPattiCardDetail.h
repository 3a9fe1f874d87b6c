#pragma once
#include <string>

class TeenPattiPlayerController;

// One card of a seat's hand as the server sent it.
struct TeenPattiCardDetail {
  TeenPattiPlayerController* player = nullptr;  // the seat holding the card
  std::string name;                             // the code as received, "type-number"
  std::string type;
  int number = 0;
};
