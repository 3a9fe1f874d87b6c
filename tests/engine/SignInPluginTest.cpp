// The desktop stand-in of the Google sign-in plugin and the message bridge its answers travel.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/SignInPlugin.h"
#include "tests/support/ScratchDir.h"

namespace {

using eng::SignInPlugin;

// The frame is the recorder's own update count at the moment of delivery, which lets a test tell
// whether a message came before or after that frame's Update.
struct Message {
  std::string method, argument;
  std::uint64_t frame;
};

// Takes the methods in `known` and records every message it is offered.
class Recorder : public eng::Component, public eng::NativeBridge::Receiver {
 public:
  explicit Recorder(std::vector<std::string> known) : known_(std::move(known)) {}
  // Stores the message before deciding, so refused ones are recorded too. The return value tells
  // the bridge whether the method was taken.
  bool OnNativeMessage(const std::string& method, const std::string& argument) override {
    offered.push_back({method, argument, frames});
    return std::find(known_.begin(), known_.end(), method) != known_.end();
  }
  void Update() override { ++frames; }
  std::vector<Message> offered;
  std::uint64_t frames = 0;

 private:
  std::vector<std::string> known_;
};

class SignInPluginTest : public ::testing::Test {
 protected:
  // The plugin's state is static and would carry over between tests, hence the reset here and in
  // TearDown. The recorder pointer is null until the first Step runs the scene builder; the second
  // Step lets the component start and update.
  void SetUp() override {
    SignInPlugin::ResetForTests();
    engine.scenes().Register("S", [this](eng::GameObject& root) {
      recorder = root.AddChild("Listener")->AddComponent<Recorder>(std::vector<std::string>{"ok", "fail"});
    });
    engine.scenes().LoadScene("S");
    engine.Step(0.02);
    engine.Step(0.02);
  }
  void TearDown() override { SignInPlugin::ResetForTests(); }

  // Asks for answers on the "Listener" object using the two method names its recorder knows.
  void signIn() { SignInPlugin::loginWithGoogle("activity", "Listener", R"({"appId":"a"})", "ok", "fail"); }

  eng::Engine engine;
  Recorder* recorder = nullptr;
};

TEST_F(SignInPluginTest, RecordsEachCallWithItsFiveArgumentsInOrder) {
  SignInPlugin::loginWithGoogle("act-1", "Listener", "{\"k\":1}", "ok", "fail");
  SignInPlugin::loginWithGoogleSilently("act-2", "Other", "{}", "yes", "no");
  // No Step follows the calls, so this looks at the record alone. Every argument of a call has a
  // distinct value, which makes swapped parameters show up.
  const auto& calls = SignInPlugin::calls();
  ASSERT_EQ(calls.size(), 2u);
  const std::vector<std::string> first = {calls[0].method,        calls[0].activity,     calls[0].objectName,
                                          calls[0].configuration, calls[0].successMethod, calls[0].errorMethod};
  EXPECT_EQ(first, (std::vector<std::string>{"loginWithGoogle", "act-1", "Listener", "{\"k\":1}", "ok", "fail"}));
  const std::vector<std::string> second = {calls[1].method,        calls[1].activity,     calls[1].objectName,
                                           calls[1].configuration, calls[1].successMethod, calls[1].errorMethod};
  EXPECT_EQ(second, (std::vector<std::string>{"loginWithGoogleSilently", "act-2", "Other", "{}", "yes", "no"}));
}

TEST_F(SignInPluginTest, AnswersOnALaterFrameThroughTheNamedObject) {
  // An empty answer stands for nothing having been configured, which leads to the error method
  // with kNoAccount.
  struct Case {
    std::optional<SignInPlugin::Answer> answer;
    std::string method, argument;
  };
  const Case cases[] = {
      {std::nullopt, "fail", SignInPlugin::kNoAccount},
      {SignInPlugin::Answer{true, R"({"name":"Asha"})"}, "ok", R"({"name":"Asha"})"},
      {SignInPlugin::Answer{false, "cancelled"}, "fail", "cancelled"},
  };
  for (const auto& c : cases) {
    recorder->offered.clear();
    SignInPlugin::SetAnswer(c.answer);
    // An answer delivered after the next Update would carry before + 1, so equality with this
    // count pins the delivery ahead of the updates.
    const auto before = recorder->frames;
    signIn();
    EXPECT_TRUE(recorder->offered.empty()) << "answered within the call";
    engine.Step(0.02);
    // Must stop here on failure, because the lines below index the first element.
    ASSERT_EQ(recorder->offered.size(), 1u) << c.method;
    EXPECT_EQ(recorder->offered[0].method, c.method);
    EXPECT_EQ(recorder->offered[0].argument, c.argument);
    // Delivered before the next frame's updates.
    EXPECT_EQ(recorder->offered[0].frame, before);
  }
}

TEST_F(SignInPluginTest, AMessageNobodyTakesIsLoggedAndDropped) {
  eng::Log::Capture(true);
  EXPECT_FALSE(eng::NativeBridge::Deliver("Nobody", "ok", "secret-token"));
  // The object exists but its recorder does not know the method, so a refusal is reported in the
  // same way as a missing object.
  EXPECT_FALSE(eng::NativeBridge::Deliver("Listener", "unknown", "secret-token"));
  EXPECT_TRUE(eng::NativeBridge::Deliver("Listener", "ok", "secret-token"));
  // No Step follows: a destroyed object stops receiving at once, before it is swept.
  recorder->gameObject().Destroy();
  EXPECT_FALSE(eng::NativeBridge::Deliver("Listener", "ok", "secret-token"));
  const std::string log = eng::Log::Captured();
  eng::Log::Capture(false);
  EXPECT_NE(log.find("Nobody.ok dropped"), std::string::npos) << log;
  EXPECT_NE(log.find("Listener.unknown dropped"), std::string::npos) << log;
  // The dropped messages are logged by object and method, while the argument is left out because
  // it can hold a credential.
  EXPECT_EQ(log.find("secret-token"), std::string::npos) << "a plugin answer reached the log";
}

TEST_F(SignInPluginTest, AnAccountFileMakesTheSignInSucceedOnlyWhenItHoldsTheFiveStrings) {
  ScratchDir dir;
  // The temporary stream closes at the end of its statement, so the text is on disk before the
  // path is returned.
  auto write = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir.file(name)) << text;
    return dir.file(name);
  };
  const std::string good = R"({"name":"Asha","ue":"a@x.example","gid":"g1","image":"https://x.example/a.png","oft":"t"})";
  // The false cases are a missing field, a number where a string is needed, valid JSON that is not
  // an object, and text that is not JSON.
  const std::pair<std::string, bool> cases[] = {
      {good, true},
      {R"({"name":"Asha","ue":"a@x.example","gid":"g1","image":"i"})", false},  // no "oft"
      {R"({"name":"Asha","ue":"a@x.example","gid":7,"image":"i","oft":"t"})", false},
      {"[1,2]", false},
      {"not json", false},
  };
  for (const auto& [text, loads] : cases) {
    // The good file comes first, so without a reset its account would still answer in the later
    // cases.
    SignInPlugin::ResetForTests();
    std::string error;
    EXPECT_EQ(SignInPlugin::LoadAccountFile(write("account.json", text), error), loads) << text;
    // The error text is filled exactly when loading fails.
    EXPECT_EQ(error.empty(), loads) << error;
    recorder->offered.clear();
    signIn();
    engine.Step(0.02);
    ASSERT_EQ(recorder->offered.size(), 1u);
    EXPECT_EQ(recorder->offered[0].method, loads ? "ok" : "fail") << text;
    if (loads) {
      // Compared as parsed JSON, so key order and spacing in the answer do not matter.
      EXPECT_EQ(nlohmann::json::parse(recorder->offered[0].argument), nlohmann::json::parse(good));
    }
  }
  std::string error;
  EXPECT_FALSE(SignInPlugin::LoadAccountFile(dir.file("missing.json"), error));
  // A message that names the file lets whoever started the client see which path was wrong.
  EXPECT_NE(error.find("missing.json"), std::string::npos);
}

}  // namespace
