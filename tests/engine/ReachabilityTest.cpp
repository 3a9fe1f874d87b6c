/*
 * Checks how the online state is decided: by a fixed mode, by the words that name a mode, and by
 * which interfaces the kernel's route tables show as up. The parsing tests pass text in directly,
 * so they don't depend on the machine's network.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/platform/Reachability.h"

namespace {

using eng::Reachability;
using eng::ReachabilityMode;

class ReachabilityTest : public ::testing::Test {
 protected:
  // The mode is static, so a fixed one would carry over into later tests.
  void TearDown() override { Reachability::SetMode(ReachabilityMode::Auto); }
};

TEST_F(ReachabilityTest, FixedModesOverrideTheSystem) {
  Reachability::SetMode(ReachabilityMode::Offline);
  EXPECT_FALSE(Reachability::IsOnline());
  Reachability::SetMode(ReachabilityMode::Online);
  EXPECT_TRUE(Reachability::IsOnline());
  EXPECT_EQ(Reachability::mode(), ReachabilityMode::Online);
}

TEST_F(ReachabilityTest, ParsesTheOptionWordsExactly) {
  EXPECT_EQ(Reachability::ParseMode("auto"), ReachabilityMode::Auto);
  EXPECT_EQ(Reachability::ParseMode("online"), ReachabilityMode::Online);
  EXPECT_EQ(Reachability::ParseMode("offline"), ReachabilityMode::Offline);
  for (const char* bad : {"", "Online", "on", "offline ", "1"}) EXPECT_FALSE(Reachability::ParseMode(bad)) << bad;
}

TEST_F(ReachabilityTest, RoutedInterfacesAreThoseWithARouteThatIsUp) {
  // Bit 0 of the hexadecimal flags means the route is up: eth0 has 0003 and counts, wlan0 has 0000
  // and doesn't. The last two rows, one too short and one with flags that aren't hexadecimal, must
  // be skipped.
  const std::string ipv4 =
      "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
      "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
      "wlan0\t000200C0\t00000000\t0000\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
      "broken\n"
      "bad\t00000000\t00000000\tzz\t0\t0\t0\t00000000\t0\t0\t0\n";
  // This table has no header; the name comes last and the flags just before it. wg0 has 00000001,
  // while 00200200 for lo lacks bit 0.
  const std::string ipv6 =
      "fd000000000000000000000000000000 40 00000000000000000000000000000000 00 "
      "00000000000000000000000000000000 00000100 00000001 00000000 00000001     wg0\n"
      "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
      "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";
  EXPECT_EQ(Reachability::RoutedInterfaces(ipv4, ipv6), (std::set<std::string>{"eth0", "wg0"}));
  EXPECT_TRUE(Reachability::RoutedInterfaces("", "").empty());
  // The IPv4 table's first line is its header, never an interface.
  EXPECT_TRUE(Reachability::RoutedInterfaces("eth9\t0\t0\t0001\n", "").empty());
}

}  // namespace
