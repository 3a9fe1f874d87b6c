/*
 * Checks Url::Parse with one table of URLs it must split into exact parts and one it must refuse
 * with a reason, plus the authority and origin strings built from a parsed URL.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace {

struct Good {
  const char* text;
  const char* scheme;
  const char* host;
  int port;
  const char* target;
  bool ip;
};

TEST(UrlTest, TakesApartWhatItAccepts) {
  // Without a port, wss and https expect 443 and ws expects 80. In the fourth case the path is
  // missing and the fragment is dropped, so "?q=1#frag" becomes "/?q=1".
  const Good cases[] = {
      {"wss://127.0.0.1:8443/socket.io/?EIO=4&transport=websocket", "wss", "127.0.0.1", 8443,
       "/socket.io/?EIO=4&transport=websocket", true},
      {"WSS://Game.Example.COM/x", "wss", "game.example.com", 443, "/x", false},
      {"ws://localhost", "ws", "localhost", 80, "/", false},
      {"https://a.example?q=1#frag", "https", "a.example", 443, "/?q=1", false},
      {"http://[::1]:8080/p#f", "http", "::1", 8080, "/p", true},
      {"http://h:65535/", "http", "h", 65535, "/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto url = eng::Url::Parse(c.text);
    // Stops the test here, since the checks below dereference the result.
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme, c.scheme);
    EXPECT_EQ(url->host, c.host);
    EXPECT_EQ(url->port, c.port);
    EXPECT_EQ(url->target, c.target);
    EXPECT_EQ(url->hostIsIp, c.ip);
  }
}

TEST(UrlTest, AuthorityBracketsIpv6) {
  EXPECT_EQ(eng::Url::Parse("wss://[::1]:9/")->authority(), "[::1]:9");
  // The origin leaves out path and query but spells out the default port.
  EXPECT_EQ(eng::Url::Parse("wss://h/secret?token=1")->origin(), "wss://h:443");
}

TEST(UrlTest, RefusesWhatIsNotAPlainWebUrl) {
  // Ports 0 and 65536 sit just outside the accepted range, whose upper end 65535 is covered above.
  const char* cases[] = {
      "",
      "127.0.0.1:80",
      "file:///etc/passwd",
      "ftp://h/",
      "javascript://alert(1)",
      "wss://",
      "wss://:80/",
      "wss://h:0/",
      "wss://h:65536/",
      "wss://h:12ab/",
      "wss://h:/",
      "wss://user:pw@h/",
      "wss://h/a b",
      "wss://h/\r\nX-Injected: 1",
      "wss://h_1/",
      "wss://[::1/",
      "wss://[nothex]/",
      "wss://[::1]x/",
      "wss://h\xc3\xa9/",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    std::string why;
    EXPECT_FALSE(eng::Url::Parse(text, &why));
    EXPECT_FALSE(why.empty());
  }
}

}  // namespace
