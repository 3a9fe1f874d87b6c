#pragma once
#include <memory>

#include "engine/scene/Object.h"

class GameManager;
class LudoBoardController;
class LudoGS;
class LudoMatchController;
class LudoReferee;
class Players;

// One Ludo table as one object graph: the scene builder makes it, fills in the parts it builds
// and hands it to every component of the table, which reach one another through it. A part that
// has gone with its scene reads as nullptr.
class LudoTableContext {
 public:
  eng::Ref<GameManager> screenRef;
  eng::Ref<LudoMatchController> matchRef;
  eng::Ref<LudoBoardController> boardRef;
  eng::Ref<LudoGS> looksRef;
  eng::Ref<LudoReferee> refereeRef;

  GameManager* screen() const;
  LudoMatchController* match() const;
  LudoBoardController* board() const;
  LudoGS* looks() const;
  LudoReferee* referee() const;
  // The panel that shows `seat`, nullptr for none.
  Players* Panel(int seat) const;

  // The live table, for what comes from outside it (the server's events): the table whose match
  // screen is loaded, nullptr while none is.
  static LudoTableContext* Live();
};

using TableRef = std::shared_ptr<LudoTableContext>;
