/*
 * Both login entry points funnel into one private call, which picks the success or error method
 * from the stored answer, sends the text through NativeBridge and then records the call. The
 * answer and the record share one function-local static, so an answer set or loaded before a login
 * serves every later login until it is replaced or reset.
 */
#include "engine/platform/SignInPlugin.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/NativeBridge.h"

namespace eng {

namespace {

struct State {
  std::vector<SignInPlugin::Call> calls;
  std::optional<SignInPlugin::Answer> answer;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void SignInPlugin::loginWithGoogle(const std::string& activity, const std::string& objectName,
                                   const std::string& configuration, const std::string& successMethod,
                                   const std::string& errorMethod) {
  call(kInteractive, Call{kInteractive, activity, objectName, configuration, successMethod, errorMethod});
}

void SignInPlugin::loginWithGoogleSilently(const std::string& activity, const std::string& objectName,
                                           const std::string& configuration, const std::string& successMethod,
                                           const std::string& errorMethod) {
  call(kSilent, Call{kSilent, activity, objectName, configuration, successMethod, errorMethod});
}

void SignInPlugin::call(const char* method, Call record) {
  // The configuration holds the cloud project's key: the log names only the call.
  LogInfo(std::string(kClassName) + "." + method + " for " + record.objectName);
  // A missing answer and one with success false both go to the error method; the first sends
  // kNoAccount, the second its own text.
  const auto& answer = state().answer;
  const bool success = answer && answer->success;
  NativeBridge::SendMessage(record.objectName, success ? record.successMethod : record.errorMethod,
                            answer ? answer->text : std::string(kNoAccount));
  // Recorded last because the record is moved from here, while the send above still reads its
  // fields.
  state().calls.push_back(std::move(record));
}

const std::vector<SignInPlugin::Call>& SignInPlugin::calls() { return state().calls; }

void SignInPlugin::SetAnswer(std::optional<Answer> answer) { state().answer = std::move(answer); }

bool SignInPlugin::LoadAccountFile(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the Google account file " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions turned off, malformed text parses to a discarded value, which is not an object
  // and so fails the check below.
  const auto account = nlohmann::json::parse(text.str(), nullptr, false);
  if (!account.is_object()) {
    error = path + ": a Google account must be a JSON object";
    return false;
  }
  for (const char* key : {"name", "ue", "gid", "image", "oft"}) {
    if (!account.contains(key) || !account.at(key).is_string()) {
      error = path + ": the Google account needs the string \"" + key + "\"";
      return false;
    }
  }
  // Reached only after all five keys pass, so a failed load leaves the previous answer in place.
  // Extra keys in the file are passed on too.
  SetAnswer(Answer{true, account.dump()});
  return true;
}

void SignInPlugin::ResetForTests() { state() = {}; }

}  // namespace eng
