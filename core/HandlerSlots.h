#pragma once
#include <string>

#include "core/EventEnvelope.h"
#include "core/ScreenSlot.h"

// The kinds of slot the handler tables declare.
struct HandlerSlots {
  using Data = const EventEnvelope&;
  using DataSlot = ScreenSlot<void(Data)>;
  using CallSlot = ScreenSlot<void()>;
  using IntSlot = ScreenSlot<void(int)>;
  using TextSlot = ScreenSlot<void(const std::string&)>;
  using FlagSlot = ScreenSlot<bool()>;
  // Starts its routine on the live controller (BindRoutine); takes its data by value.
  using RoutineSlot = ScreenSlot<void(EventEnvelope)>;
};
