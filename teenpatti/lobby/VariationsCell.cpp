/*
 * Adds the variation's name to a table row and, on a click, asks for a table of the variation held
 * in GS, not of the one named in the row.
 */
#include "teenpatti/lobby/VariationsCell.h"

#include "core/BasicStuff.h"
#include "core/GS.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void VariationsCell::Awake() {
  TableRowCell::Awake();
  auto* object = gameObject().FindDeep("modeName");
  modeName = object ? object->GetComponent<eng::Text>() : nullptr;
}

void VariationsCell::Show(int index, const EventEnvelope& entry) {
  const std::string mode = BasicStuff::Read(entry, "gt");
  TableRowCell::Show(index, entry);
  if (auto* text = modeName.get()) text->text = mode;
}

void VariationsCell::OnClickPlayNowBtn() {
  if (!GS::Inst) return;
  switch (GS::Inst->variatoinsType) {
    case GS::VariatoinsType::JOKER: SendPlay("joker"); return;
    case GS::VariatoinsType::REVOLVING: SendPlay("revolving"); return;
    case GS::VariatoinsType::MUFLIS: SendPlay("muflis"); return;
  }
  // Each case returns, so this is reached only by a value that matches none of the three, and
  // nothing is sent.
  eng::LogWarning("variation row: no variation chosen");
}
