#pragma once
#include "teenpatti/lobby/TableRowCell.h"

// A row of the play-now list: joins a plain table ("tnormal") behind the loading overlay.
class PlaynowCell : public TableRowCell {
 public:
  static constexpr char kTemplate[] = "PlaynowCell";
  static constexpr char kPleaseWait[] = "Please Wait..";

  void OnClickPlayNowBtn() override;
  std::shared_ptr<eng::Component> Clone() const override { return CloneAs<PlaynowCell>(*this); }
};
