/*
 * Runs a list fill as a coroutine on the owning screen and keeps only its id, by which the fill is
 * stopped or asked after.
 */
#include "shell/list/TimedRows.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"

void TimedRows::Start(eng::Component& owner, EventEnvelope entries, double gap, AddRow addRow, Done done) {
  Stop();
  if (!entries.is_array()) {
    eng::LogError("TimedRows: the list is not an array, no rows shown");
    return;
  }
  id_ = owner.StartCoroutine(Fill(std::move(entries), gap, std::move(addRow), std::move(done)));
}

void TimedRows::Stop() {
  if (id_ != 0 && eng::Engine::Exists()) eng::Engine::Get().scheduler().Stop(id_);
  id_ = 0;
}

bool TimedRows::running() const {
  return id_ != 0 && eng::Engine::Exists() && eng::Engine::Get().scheduler().Running(id_);
}

eng::Routine TimedRows::Fill(EventEnvelope entries, double gap, AddRow addRow, Done done) {
  for (const EventEnvelope& entry : entries) {
    addRow(entry);
    // The wait follows every row, the last included: with three rows 0.2 s apart, done runs 0.2 s
    // after the third. An empty list gets no wait.
    co_await eng::WaitForSeconds(gap);
  }
  if (done) done();
}
