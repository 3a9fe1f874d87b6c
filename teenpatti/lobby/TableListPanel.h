#pragma once
#include <vector>

#include "core/EventEnvelope.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "shell/list/TimedRows.h"

namespace eng {
class GameObject;
class ScrollView;
}  // namespace eng
class TableRowCell;

// A list of tables from the server ("BVL" or "GV"): opens its panel, then adds one row every
// 0.02 s from the top. The play-now and variation lists differ only in their rows and their close.
class TableListPanel : public eng::Component {
 public:
  static constexpr double kRowGap = 0.02;
  static constexpr char kBox[] = "BG";

  eng::Ref<eng::ScrollView> scrollView;
  EventEnvelope List = EventEnvelope::array();
  std::vector<eng::Ref<TableRowCell>> rows;
  eng::Ref<eng::GameObject> ListParentTranscation;
  eng::Ref<TableRowCell> cellTemplate;

  void Start() override;
  void OnDestroy() override;

  void Fill(const EventEnvelope& data);
  void Close();
  int shownRows() const { return static_cast<int>(rows.size()); }

 private:
  void AddRow(int index, const EventEnvelope& entry);
  void ClearRows();

  TimedRows filler_;
};
