#pragma once
#include "teenpatti/lobby/TableRowCell.h"

// A row of the variation list: also names the variation, and joins a table of the variation
// chosen in the lobby (no click, no overlay).
class VariationsCell : public TableRowCell {
 public:
  static constexpr char kTemplate[] = "VariationsCell";
  eng::Ref<eng::Text> modeName;

  void Awake() override;
  void Show(int index, const EventEnvelope& entry) override;
  void OnClickPlayNowBtn() override;
  std::shared_ptr<eng::Component> Clone() const override { return CloneAs<VariationsCell>(*this); }
};
