/*
 * Builds an engine without scenes and steps it once.
 */
#include <gtest/gtest.h>
#include "engine/Engine.h"
TEST(Smoke, Builds) { eng::Engine e; e.Step(0.016); SUCCEED(); }
