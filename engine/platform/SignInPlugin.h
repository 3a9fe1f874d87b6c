#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {

// Stand-in for the phone's Google sign-in plugin (com.brimel.allinonelogin.LoginHelper). It
// records each call with its five arguments and answers a frame later through NativeBridge, to
// the object and method the call named. A desktop has no Google account: unless a test or the
// --google-account option gives it one, every sign-in answers the error method. Main thread only.
class SignInPlugin {
 public:
  static constexpr char kClassName[] = "com.brimel.allinonelogin.LoginHelper";
  static constexpr char kInteractive[] = "loginWithGoogle";
  static constexpr char kSilent[] = "loginWithGoogleSilently";

  struct Call {
    std::string method;  // kInteractive or kSilent
    std::string activity, objectName, configuration, successMethod, errorMethod;
  };
  // What the plugin answers: the success method with this text, or the error method.
  struct Answer {
    bool success = false;
    std::string text;
  };

  static void loginWithGoogle(const std::string& activity, const std::string& objectName,
                              const std::string& configuration, const std::string& successMethod,
                              const std::string& errorMethod);
  static void loginWithGoogleSilently(const std::string& activity, const std::string& objectName,
                                      const std::string& configuration, const std::string& successMethod,
                                      const std::string& errorMethod);

  static const std::vector<Call>& calls();
  // nullopt: no account, the error answer.
  static void SetAnswer(std::optional<Answer> answer);
  // An account file: the JSON object the plugin answers on success ("name", "ue", "gid",
  // "image", "oft", all strings). False with `error` set when it cannot be read or is not one.
  static bool LoadAccountFile(const std::string& path, std::string& error);
  static void ResetForTests();

  // The error text of a device without an account.
  static constexpr char kNoAccount[] = R"({"error":"no Google account on this device"})";

 private:
  static void call(const char* method, Call record);
};

}  // namespace eng
