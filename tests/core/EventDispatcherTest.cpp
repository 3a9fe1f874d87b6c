/*
 * Checks the ownership rules of EventDispatcher: For names an owner, On and OnScene register
 * handlers for it, and Find and FindScene return a pointer to the handler or null. Handlers append
 * to a local list, so the tests see which one really ran as well as which calls threw. The
 * registry is reached through static calls, and each test uses event names of its own.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"

namespace {

using Json = EventEnvelope;

TEST(EventDispatcher, ANameHasOneOwnerWhoseSecondRegistrationReplacesItsHandler) {
  std::vector<std::string> heard;
  EventDispatcher::For("first").On("T_OWNED", [&](const Json&) { heard.push_back("first"); });
  EXPECT_THROW(EventDispatcher::For("second").On("T_OWNED", [&](const Json&) { heard.push_back("second"); }),
               std::logic_error);
  (*EventDispatcher::Find("T_OWNED"))(Json::object());
  EventDispatcher::For("first").On("T_OWNED", [&](const Json&) { heard.push_back("first again"); });
  (*EventDispatcher::Find("T_OWNED"))(Json::object());
  // The refused handler of "second" is absent, and the replaced one ran only before its
  // replacement.
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "first again"}));
  EXPECT_EQ(EventDispatcher::Find("T_NOBODY"), nullptr);
}

TEST(EventDispatcher, AScreensPartOfASharedEventIsOwnedApartFromTheEventAndFromOtherScreens) {
  std::vector<std::string> heard;
  // Owning the whole event does not stop other owners from taking single screens of it.
  EventDispatcher::For("core").On("T_SHARED", [](const Json&) {});
  EventDispatcher::For("game").OnScene("T_SHARED", "Lobby", [&](const Json&) { heard.push_back("lobby"); });
  EventDispatcher::For("other").OnScene("T_SHARED", "Table", [&](const Json&) { heard.push_back("table"); });
  EXPECT_THROW(EventDispatcher::For("other").OnScene("T_SHARED", "Lobby", [](const Json&) {}), std::logic_error);
  EXPECT_THROW(EventDispatcher::For("game").OnScene("T_SHARED", "", [](const Json&) {}), std::logic_error);
  (*EventDispatcher::FindScene("T_SHARED", "Lobby"))(Json::object());
  (*EventDispatcher::FindScene("T_SHARED", "Table"))(Json::object());
  // A screen without a part gets null, not the whole event's handler, even though "core" has one.
  EXPECT_EQ(EventDispatcher::FindScene("T_SHARED", "Dashboard"), nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"lobby", "table"}));
}

TEST(EventDispatcher, ARowWithoutAHandlerIsRefused) {
  EXPECT_THROW(EventDispatcher::For("game").On("T_EMPTY", nullptr), std::logic_error);
  // The refusal must leave no empty row behind for a lookup to find.
  EXPECT_EQ(EventDispatcher::Find("T_EMPTY"), nullptr);
}

}  // namespace
