#include <gtest/gtest.h>

#include "app/InputScript.h"

namespace {

TEST(InputScript, ReadsTapsAndTypedTextInTimeOrder) {
  std::string error;
  auto script = InputScript::Parse(
      "# sign in as a guest\n"
      "at 4.5 tap GUEST\n"
      "at 2 type UserName Ravi Kumar  \n"
      "\n"
      "at 2.5 tap Canvas/Login/GUEST\n",
      error);
  ASSERT_TRUE(script) << error;
  const auto& a = script->actions();
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].kind, InputScript::Action::Kind::Type);
  EXPECT_EQ(a[0].target, "UserName");
  EXPECT_EQ(a[0].text, "Ravi Kumar  ");
  EXPECT_EQ(a[1].target, "Canvas/Login/GUEST");
  EXPECT_DOUBLE_EQ(a[2].at, 4.5);
}

TEST(InputScript, AMalformedLineIsAnErrorNamingIt) {
  const char* bad[] = {"at x tap A", "at 1 poke A", "at 1 tap", "tap A", "at -1 tap A", "at 1 tap A B", "at 1s tap A"};
  for (const char* line : bad) {
    std::string error;
    EXPECT_FALSE(InputScript::Parse(std::string("at 0 tap Ok\n") + line + "\n", error)) << line;
    EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
  }
}

}  // namespace
