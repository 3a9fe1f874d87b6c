/*
 * Keeps the registry of handler slots: a slot adds itself to its table when built, and a table
 * adds itself to one process-wide list.
 */
#include "core/ScreenSlot.h"

#include <algorithm>

SlotBase::SlotBase(SlotTable& table, const char* name) : name_(name) { table.Add(*this); }

SlotTable::SlotTable(const char* layer) : layer_(layer) { All().push_back(this); }

SlotTable::~SlotTable() { std::erase(All(), this); }

std::vector<SlotTable*>& SlotTable::All() {
  // Built on first use, so tables that are themselves statics can register in whatever order they
  // are initialized.
  static std::vector<SlotTable*> tables;
  return tables;
}

bool SlotTable::AnyBound() const {
  return std::any_of(slots_.begin(), slots_.end(), [](const SlotBase* slot) { return slot->bound(); });
}

std::vector<std::string> SlotTable::Unbound() const {
  std::vector<std::string> names;
  for (const SlotBase* slot : slots_)
    if (!slot->bound()) names.emplace_back(slot->name());
  return names;
}

void SlotTable::UnbindAll() {
  for (SlotBase* slot : slots_) slot->Unbind();
}

void SlotTable::UnbindEveryTable() {
  for (SlotTable* table : All()) table->UnbindAll();
}
