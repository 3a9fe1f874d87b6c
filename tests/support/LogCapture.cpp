/*
 * Reads the log captured by eng::Log and counts the places where a given text occurs.
 */
#include "tests/support/LogCapture.h"

#include "engine/platform/Log.h"

LogCapture::LogCapture() { eng::Log::Capture(true); }

LogCapture::~LogCapture() { eng::Log::Capture(false); }

std::string LogCapture::text() const { return eng::Log::Captured(); }

int LogCapture::Count(std::string_view part) const {
  // An empty part would match at the same spot forever, since the search then never moves on.
  if (part.empty()) return 0;
  const std::string all = text();
  int count = 0;
  // The search resumes after each match, so matches don't overlap: "aa" counts once in "aaa".
  for (auto at = all.find(part); at != std::string::npos; at = all.find(part, at + part.size())) ++count;
  return count;
}

void LogCapture::Clear() { eng::Log::Capture(true); }
