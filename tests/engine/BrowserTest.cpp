/*
 * Checks which URLs may be opened and how an accepted one reaches the system's opener. The fixture
 * turns launching off and resets the record before each test, so the validity tests look only at
 * the return values and the last opened URL. The last test turns launching on, puts its own
 * xdg-open script first on PATH and reads back the arguments the script received.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/platform/Browser.h"
#include "tests/support/ScratchDir.h"

namespace {

using eng::Browser;

class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Browser::SetLaunchEnabled(false);
    Browser::ResetForTests();
  }
  // The switch is static and outlives the test, so it is put back for whatever runs next.
  void TearDown() override { Browser::SetLaunchEnabled(true); }
};

TEST_F(BrowserTest, RefusesAnythingButPlainHttpAndHttps) {
  const char* refused[] = {
      "file:///etc/passwd",
      "javascript:alert(1)",
      "http://x y",
      "https://a\n",
      "https://a\r\nb",
      "http://a\tb",
      " http://a.b",
      "http://a.b/\x7f",
      "https://caf\xC3\xA9.example",
      "",
      "ftp://example.com",
      "data:text/html,hi",
      "intent://scan/#Intent;scheme=zxing;end",
      "http://",
      "https:///path",
      "https://user:pw@example.com",
      "http:example.com",
  };
  for (const char* url : refused) {
    EXPECT_FALSE(Browser::IsOpenable(url)) << url;
    EXPECT_FALSE(Browser::Open(url)) << url;
  }
  EXPECT_EQ(Browser::lastOpened(), "");
}

TEST_F(BrowserTest, AcceptsHttpAndHttpsAndRecordsTheLastOne) {
  const char* accepted[] = {
      "http://example.com",
      "https://example.com/terms?lang=en#top",
      "HTTPS://Example.COM/Register",
      "http://127.0.0.1:3011/chooseServer",
      "https://[::1]:8443/",
  };
  for (const char* url : accepted) {
    EXPECT_TRUE(Browser::Open(url)) << url;
    EXPECT_EQ(Browser::lastOpened(), url);
  }
  // A refusal after accepted URLs must leave the record at the last accepted one.
  Browser::Open("javascript:void(0)");
  EXPECT_EQ(Browser::lastOpened(), accepted[std::size(accepted) - 1]);
}

// The opener gets the URL as one argument, never through a shell.
TEST_F(BrowserTest, HandsTheUrlToTheOpenerAsOneArgumentWithoutAShell) {
  ScratchDir bin;
  std::string out = bin.file("argv");
  {
    std::ofstream script(bin.file("xdg-open"));
    // Prints the argument count and then each argument, all followed by a bar. The rename makes
    // the final name appear only once the content is complete, so the wait below can go by
    // existence alone.
    script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > " << out << ".part && mv " << out << ".part " << out << "\n";
  }
  ::chmod(bin.file("xdg-open").c_str(), 0700);
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (bin.path() + ":" + oldPath).c_str(), 1);
  Browser::SetLaunchEnabled(true);

  // If a shell parsed this string, the semicolon and ${IFS} would run touch and create the pwned
  // file.
  const std::string url = "https://example.com/a;touch${IFS}" + bin.file("pwned") + "/$(id)`id`&b=|c";
  // PATH is restored before the assertion, because a failed ASSERT leaves the test at once.
  bool opened = Browser::Open(url);
  ::setenv("PATH", oldPath.c_str(), 1);
  ASSERT_TRUE(opened);

  // Wait for the child to finish writing (it is asynchronous by nature).
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  std::string args{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(args, "1|" + url + "|");
  EXPECT_FALSE(std::filesystem::exists(bin.file("pwned")));
}

}  // namespace
