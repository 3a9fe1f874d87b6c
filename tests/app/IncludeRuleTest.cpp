// The build's include check (tools/CheckIncludes.cmake) on small source trees of its own: each
// layer may include only itself and the layers below, a game never another game, and none of
// them app/ or tests/, however the include is spelt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/ScratchDir.h"

namespace {

struct Check {
  int status;
  std::string errors;
};

// A tree where `file` includes `written` ("name" or <name>), beside a file of each layer that
// keeps the rule.
Check CheckTree(const std::string& file, const std::string& written) {
  ScratchDir dir;
  auto write = [&](const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir.file(path)).parent_path());
    std::ofstream(dir.file(path)) << text;
  };
  write("engine/scene/Thing.h", "#pragma once\n#include <vector>\n#include \"engine/Engine.h\"\n");
  write("core/Thing.h", "#include \"engine/scene/Thing.h\"\n");
  write("shell/Thing.cpp", "#include \"core/Thing.h\"\n#include \"engine/Engine.h\"\n");
  write("ludo/Game.cpp", "#include \"shell/Thing.h\"\n#include \"ludo/Board.h\"\n");
  write("teenpatti/table/Card.h", "#pragma once\n");
  write("app/Install.cpp", "#include \"ludo/Game.h\"\n#include \"tambola/Game.h\"\n");
  write(file, "// a file\n  #  include " + written + "  // said twice\n");
  const std::string errors = dir.file("errors.txt");
  Check check;
  check.status = ChildProcess({{TEZRO_CMAKE_COMMAND, "-DROOT=" + dir.path(), "-P", TEZRO_INCLUDE_CHECK}, errors})
                     .Wait(std::chrono::seconds(30));
  std::stringstream text;
  text << std::ifstream(errors).rdbuf();
  check.errors = text.str();
  return check;
}

TEST(IncludeRule, AnIncludeThatPointsUpwardOrIntoAnotherGameFailsNamingIt) {
  struct Case {
    const char* file;
    const char* included;
  };
  const Case broken[] = {
      // From the source root, in quotes.
      {"engine/ui/Widget.cpp", "\"core/GS.h\""},
      {"engine/Engine.h", "\"shell/look/Theme.h\""},
      {"engine/net/Http.cpp", "\"teenpatti/Deck.h\""},
      {"core/GS.cpp", "\"shell/ShellInstall.h\""},
      {"shell/look/Theme.h", "\"ludo/LudoGame.h\""},
      {"ludo/table/Dice.cpp", "\"tambola/Ticket.h\""},
      {"teenpatti/Seat.h", "\"ludo/Board.h\""},
      // Into the app or the tests.
      {"engine/Engine.cpp", "\"app/App.h\""},
      {"core/GS.cpp", "\"tests/support/FakeLink.h\""},
      {"ludo/LudoGame.cpp", "\"app/Install.h\""},
      // In angle brackets.
      {"engine/render/Renderer.cpp", "<shell/look/Theme.h>"},
      {"tambola/Game.cpp", "<ludo/LudoGame.h>"},
      // Relative to the including file, or through a folder and back out.
      {"ludo/table/Dice.cpp", "\"../../tambola/Ticket.h\""},
      {"core/GS.cpp", "\"./../shell/Shell.h\""},
      {"engine/ui/Widget.cpp", "\"../../tests/support/ShellHarness.h\""},
      {"ludo/table/Dice.cpp", "\"ludo/../teenpatti/Deck.h\""},
  };
  for (const auto& c : broken) {
    const Check check = CheckTree(c.file, c.included);
    EXPECT_NE(check.status, 0) << c.file << " -> " << c.included;
    EXPECT_NE(check.errors.find(std::string(c.file) + " includes " + c.included), std::string::npos) << check.errors;
  }
}

TEST(IncludeRule, IncludesThatPointDownwardPass) {
  for (const char* written : {"\"teenpatti/table/Card.h\"", "\"Card.h\"", "\"../table/Card.h\"",
                              "<teenpatti/table/Card.h>", "\"core/GS.h\"", "<vector>", "<SDL.h>",
                              "\"nlohmann/json.hpp\""}) {
    const Check check = CheckTree("teenpatti/table/Seat.cpp", written);
    EXPECT_EQ(check.status, 0) << written << ": " << check.errors;
  }
}

}  // namespace
