/*
 * Checks how deployment settings are loaded, validated and overridden. Load reads a file and Parse
 * checks the JSON, both reporting trouble as DeploymentConfig::Error. Apply then lays optional
 * overrides for connection, base URL and socket URL over the parsed values, and also checks that
 * the chosen connection has the base URL it needs. Most tests start from one valid JSON object and
 * change a single thing in it, so a refusal can only come from that change.
 */
#include "core/DeploymentConfig.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using json = nlohmann::json;

// A new object is built on each call, so tests may edit it freely. The middle base URL is empty on
// purpose: it is valid to parse and serves as the unset entry in the chooser test.
json ValidSettings() {
  return json::parse(R"({
    "serverType": "Live", "connection": "Dev",
    "baseUrls": ["http://10.0.0.5:3011/", "", "https://games.example.org:3011/"],
    "socketUrl": "wss://127.0.0.1:4443/socket.io/?EIO=4&transport=websocket",
    "S3URL": "https://pics.example.org/",
    "googleSignIn": {"appId": "a", "api_key": "k", "firebase_url": "https://f.example", "project_id": "p",
                     "storage_bucket": "b", "googleWebAppId": "w"}
  })");
}

// This reads the real settings file, so an edit to that file can fail the test. Empty base URLs
// are allowed except for the one the server type selects.
TEST(DeploymentConfig, ShippedFileIsValidAndUsesTheChooserPort) {
  DeploymentConfig config = DeploymentConfig::Load(DeploymentConfig::DefaultPath());
  EXPECT_EQ(config.connType, ConnectionType::ChooseServer);
  ASSERT_FALSE(config.baseUrl().empty());
  for (const auto& base : config.allserver)
    if (!base.empty()) {
      EXPECT_NE(base.find(":3011/"), std::string::npos) << base;
    }
  EXPECT_TRUE(DeploymentConfig::IsSocketUrl(config.socketUrl));
}

TEST(DeploymentConfig, ParsesEveryValue) {
  DeploymentConfig config = DeploymentConfig::Parse(ValidSettings());
  EXPECT_EQ(config.serverType, ServerType::Live);
  EXPECT_EQ(config.baseUrl(), "http://10.0.0.5:3011/");
  EXPECT_EQ(config.allserver[2], "https://games.example.org:3011/");
  // The sign-in block below is compared as dumped text, so the order of its keys matters as well
  // as their values.
  EXPECT_EQ(config.S3URL, "https://pics.example.org/");
  EXPECT_EQ(config.googleSignIn.ToJson().dump(),
            R"({"appId":"a","api_key":"k","firebase_url":"https://f.example","project_id":"p",)"
            R"("storage_bucket":"b","googleWebAppId":"w"})");
}

TEST(DeploymentConfig, RejectsBadFiles) {
  struct Case {
    const char* what;
    // A JSON pointer lets a case reach a nested value or an array entry, such as /baseUrls/0, as
    // easily as a top-level key.
    json::json_pointer pointer;
    json value;
  };
  // Names are matched with their case, so `dev` is refused where `Dev` is valid. A base URL must
  // end in a slash that belongs to its path, not to a query, and the list must have exactly three
  // entries.
  const Case cases[] = {
      {"unknown server type", json::json_pointer("/serverType"), "Staging"},
      {"unknown connection", json::json_pointer("/connection"), "dev"},
      {"base without closing slash", json::json_pointer("/baseUrls/0"), "http://10.0.0.5:3011"},
      {"base with another scheme", json::json_pointer("/baseUrls/2"), "ftp://games.example.org:3011/"},
      {"base with a query", json::json_pointer("/baseUrls/0"), "http://h.example:3011/?a=1/"},
      {"base with a blank", json::json_pointer("/baseUrls/0"), "http://h .example:3011/"},
      {"base with port 0", json::json_pointer("/baseUrls/0"), "http://h.example:0/"},
      {"base with a bad IPv4", json::json_pointer("/baseUrls/0"), "http://10.0.0.256:3011/"},
      {"two base URLs", json::json_pointer("/baseUrls"), json::array({"http://a.example/", ""})},
      {"plain-text socket", json::json_pointer("/socketUrl"), "ws://127.0.0.1:4443/socket.io/"},
      {"socket without host", json::json_pointer("/socketUrl"), "wss:///socket.io/"},
      {"picture prefix without scheme", json::json_pointer("/S3URL"), "pics.example.org/"},
      {"number for a text", json::json_pointer("/googleSignIn/api_key"), 5},
  };
  for (const auto& c : cases) {
    json settings = ValidSettings();
    settings[c.pointer] = c.value;
    EXPECT_THROW(DeploymentConfig::Parse(settings), DeploymentConfig::Error) << c.what;
  }
  // None of the top-level settings has a default; leaving out one is as much an error as a bad
  // value.
  for (const char* key : {"serverType", "connection", "baseUrls", "socketUrl", "S3URL", "googleSignIn"}) {
    json settings = ValidSettings();
    settings.erase(key);
    EXPECT_THROW(DeploymentConfig::Parse(settings), DeploymentConfig::Error) << key;
  }
}

TEST(DeploymentConfig, LoadNamesTheFileOfAnError) {
  const std::string path = testing::TempDir() + "broken-config.json";
  // The unnamed stream closes at the end of this statement, so the text is on disk before Load
  // opens the file.
  std::ofstream(path) << "{ not json";
  try {
    DeploymentConfig::Load(path);
    FAIL() << "a broken file loaded";
  } catch (const DeploymentConfig::Error& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  EXPECT_THROW(DeploymentConfig::Load(testing::TempDir() + "no-such-config.json"), DeploymentConfig::Error);
}

// The base URL override replaces only the entry selected by the server type, here the first for
// Live; the third keeps its value.
TEST(DeploymentConfig, OverridesReplaceTheChosenValues) {
  DeploymentConfig config = DeploymentConfig::Parse(ValidSettings());
  config.Apply({"Local", "http://127.0.0.1:5000/", "wss://localhost:6000/socket.io/?EIO=4&transport=websocket"});
  EXPECT_EQ(config.connType, ConnectionType::Websocket);
  EXPECT_EQ(config.baseUrl(), "http://127.0.0.1:5000/");
  EXPECT_EQ(config.allserver[2], "https://games.example.org:3011/");
  EXPECT_EQ(config.socketUrl, "wss://localhost:6000/socket.io/?EIO=4&transport=websocket");
}

// Overrides are all or nothing. `Local` is valid by itself, but the base URL lacks its closing
// slash, so the connection must stay as it was too.
TEST(DeploymentConfig, BadOverrideChangesNothing) {
  DeploymentConfig config = DeploymentConfig::Parse(ValidSettings());
  EXPECT_THROW(config.Apply({"Local", "http://127.0.0.1:5000", std::nullopt}), DeploymentConfig::Error);
  EXPECT_EQ(config.connType, ConnectionType::ChooseServer);
  EXPECT_EQ(config.baseUrl(), "http://10.0.0.5:3011/");
}

// The word `Dev` means two things here: as a server type it selects the second, empty base URL,
// and as a connection it means the chooser. Parse accepts the empty entry; Apply refuses it, even
// without overrides, because the chooser has nowhere to ask. `Local` needs no base URL, and going
// back to the chooser works once one is supplied in the same call.
TEST(DeploymentConfig, ChooserNeedsTheChosenBaseUrl) {
  json settings = ValidSettings();
  settings["serverType"] = "Dev";  // its entry is ""
  DeploymentConfig config = DeploymentConfig::Parse(settings);
  EXPECT_THROW(config.Apply({}), DeploymentConfig::Error);
  EXPECT_NO_THROW(config.Apply({"Local", std::nullopt, std::nullopt}));
  config.Apply({"Dev", "https://127.0.0.1:4000/", std::nullopt});
  EXPECT_EQ(config.baseUrl(), "https://127.0.0.1:4000/");
}

TEST(DeploymentConfig, HostAndPortChecks) {
  struct Case {
    const char* host;
    bool ok;
  };
  const Case hosts[] = {{"game.example.com", true}, {"localhost", true},     {"10.1.2.3", true},
                        {"::1", true},              {"fe80::1", true},       {"", false},
                        {"a..b", false},            {"-a.example", false},   {"a_b.example", false},
                        {"1.2.3.999", false},       {"host:80", false},      {"evil.example/x", false},
                        {"a.example.", false},      {"a b", false},          {"\"game.example\"", false}};
  for (const auto& c : hosts) EXPECT_EQ(DeploymentConfig::IsHost(c.host), c.ok) << c.host;
  // The same struct is reused, so its `host` field holds a port text here. Ports run from 1 to
  // 65535 in plain digits; a leading zero as in 08 is refused.
  const Case ports[] = {{"1", true},    {"443", true},  {"65535", true}, {"0", false},   {"65536", false},
                        {"-1", false},  {"08", false},  {"", false},     {"44a", false}, {"443.0", false},
                        {"999999", false}};
  for (const auto& c : ports) EXPECT_EQ(DeploymentConfig::IsPort(c.host), c.ok) << c.host;
}

}  // namespace
