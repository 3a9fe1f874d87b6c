/*
 * Turns the table's references into plain pointers afresh on each call, so callers should test the
 * result for null.
 */
#include "ludo/table/LudoTableContext.h"

#include "ludo/table/GameManager.h"
#include "ludo/table/LudoBoardController.h"
#include "ludo/table/LudoGS.h"
#include "ludo/table/LudoMatchController.h"
#include "ludo/table/LudoReferee.h"

GameManager* LudoTableContext::screen() const { return screenRef.get(); }
LudoMatchController* LudoTableContext::match() const { return matchRef.get(); }
LudoBoardController* LudoTableContext::board() const { return boardRef.get(); }
LudoGS* LudoTableContext::looks() const { return looksRef.get(); }
LudoReferee* LudoTableContext::referee() const { return refereeRef.get(); }

Players* LudoTableContext::Panel(int seat) const {
  auto* gm = screen();
  return gm ? gm->GetPlayerSetIndex(seat) : nullptr;
}

LudoTableContext* LudoTableContext::Live() {
  auto* gm = GameManager::Inst;
  // Inst can still point to a screen already destroyed, and its table must not be handed out as
  // live.
  return gm && !gm->destroyed() ? gm->table.get() : nullptr;
}
