/*
 * Shows a server list as rows cloned from a template, spread over time by a timed filler. Fill
 * opens the panel, clears the old rows and starts the filler, which calls AddRow for the entries;
 * Close and a new Fill both go through ClearRows.
 */
#include "teenpatti/lobby/TableListPanel.h"

#include <stdexcept>

#include "core/BasicStuff.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "shell/anim/PanelAnimations.h"
#include "teenpatti/lobby/TableRowCell.h"

void TableListPanel::Start() {
  List = EventEnvelope::array();
  rows.clear();
  if (auto* scroll = scrollView.get()) scroll->SetEnabled(false);
}

void TableListPanel::OnDestroy() { filler_.Stop(); }

void TableListPanel::Fill(const EventEnvelope& data) {
  gameObject().rect().SetScale(1);
  PanelAnimations::OpenPanelWithAnim(gameObject().Find(kBox));
  const auto& tables = BasicStuff::At(data, "list");
  if (!tables.is_array()) throw BadValue("\"list\" is not a list");
  List = EventEnvelope::array();
  if (auto* content = ListParentTranscation.get()) content->rect().anchoredPosition.y = 0;
  if (auto* scroll = scrollView.get()) scroll->SetEnabled(true);
  ClearRows();
  // Has to follow ClearRows, which empties `List` as well.
  List = tables;
  // The counter is shared by pointer, so the callback can advance it from call to call, even
  // through copies of itself.
  auto index = std::make_shared<int>(0);
  filler_.Start(*this, tables, kRowGap, [this, index](const EventEnvelope& entry) { AddRow((*index)++, entry); });
}

void TableListPanel::AddRow(int index, const EventEnvelope& entry) {
  auto* parent = ListParentTranscation.get();
  auto* source = cellTemplate.get();
  if (!parent || !source) throw std::runtime_error("table list: no row template or list to fill");
  auto* object = source->gameObject().Clone(parent);
  // Numbered as listed, so a script can reach one table's row ("PlaynowCell3/PlayNowBtn").
  object->SetName(source->gameObject().name() + std::to_string(index + 1));
  object->SetActive(true);
  auto* row = object->GetComponent<TableRowCell>();
  try {
    row->Show(index, entry);
  } catch (...) {
    // A row that cannot show its entry is removed before the error goes on, so `rows` holds only
    // filled rows.
    object->Destroy();
    throw;
  }
  rows.emplace_back(row);
}

void TableListPanel::ClearRows() {
  // Stopped first, so that a fill still under way adds no more rows to the list being emptied.
  filler_.Stop();
  for (auto& row : rows)
    if (auto* live = row.get()) live->gameObject().Destroy();
  rows.clear();
  List = EventEnvelope::array();
}

void TableListPanel::Close() {
  gameObject().rect().SetScale(0);
  PanelAnimations::ClosePanelWithAnim(gameObject().Find(kBox));
  ClearRows();
}
