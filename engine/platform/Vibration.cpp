/*
 * Counts vibration requests in an atomic, so concurrent calls lose no increments.
 */
#include "engine/platform/Vibration.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<int> vibrations{0};
}  // namespace

void Vibration::Vibrate() { ++vibrations; }
int Vibration::count() { return vibrations; }
void Vibration::ResetCount() { vibrations = 0; }

}  // namespace eng
