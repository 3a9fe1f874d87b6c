/*
 * Publishes the live variation list through Inst around the base panel's start and teardown.
 */
#include "teenpatti/lobby/VariationController.h"

void VariationController::Start() {
  Inst = this;
  TableListPanel::Start();
}

void VariationController::OnDestroy() {
  TableListPanel::OnDestroy();
  if (Inst == this) Inst = nullptr;
}
