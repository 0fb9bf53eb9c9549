/*
 * Covers how a list of interface addresses becomes one reachability answer and how an override
 * replaces that answer. The table feeds Classify hand-built lists, so its outcome does not depend
 * on the machine, while the last two tests read the real interfaces. The override is shared by the
 * process, so a test that sets one has to clear it again.
 */
#include "platform/net/reachability.h"

#include <gtest/gtest.h>

namespace {

using engine::NetworkInterfaceAddress;
using engine::NetworkReachability;
using engine::Reachability;

// Keeps the table rows short. The flags run up, loopback, routable, so ("eth0", true, false,
// false) is an interface that is up but has no routable address.
NetworkInterfaceAddress Address(const char* name, bool up, bool loopback, bool routable) {
  return {name, up, loopback, routable};
}

struct ClassifyCase {
  const char* name;
  std::vector<NetworkInterfaceAddress> addresses;
  NetworkReachability expected;
};

class ReachabilityClassifyTest : public ::testing::TestWithParam<ClassifyCase> {};

TEST_P(ReachabilityClassifyTest, ClassifiesInterfaces) {
  EXPECT_EQ(Reachability::Classify(GetParam().addresses), GetParam().expected);
}

// An address counts only if it is up, routable and not loopback; lo is marked routable here, so
// the loopback flag alone rules it out. Among those that count, wwan0 by itself means carrier
// data, but a usable wlan0 beside it makes the answer local network.
INSTANTIATE_TEST_SUITE_P(
    Interfaces, ReachabilityClassifyTest,
    ::testing::Values(
        ClassifyCase{"none", {}, NetworkReachability::NotReachable},
        ClassifyCase{
            "loopback_only", {Address("lo", true, true, true)}, NetworkReachability::NotReachable},
        ClassifyCase{"lan",
                     {Address("lo", true, true, true), Address("eth0", true, false, true)},
                     NetworkReachability::ReachableViaLocalAreaNetwork},
        ClassifyCase{
            "lan_down", {Address("eth0", false, false, true)}, NetworkReachability::NotReachable},
        ClassifyCase{"link_local_only",
                     {Address("eth0", true, false, false)},
                     NetworkReachability::NotReachable},
        ClassifyCase{"modem",
                     {Address("wwan0", true, false, true)},
                     NetworkReachability::ReachableViaCarrierDataNetwork},
        ClassifyCase{"modem_and_wifi",
                     {Address("wwan0", true, false, true), Address("wlan0", true, false, true)},
                     NetworkReachability::ReachableViaLocalAreaNetwork}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Reachability, OverrideWinsUntilCleared) {
  // Read before any override is set, as the answer that Current has to return to at the end.
  const NetworkReachability fromInterfaces = Reachability::Classify(Reachability::ReadInterfaces());
  Reachability::SetOverride(NetworkReachability::NotReachable);
  EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
  Reachability::SetOverride(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
  // nullopt clears the override. Left in place, it would decide the answer for later tests in the
  // same process.
  Reachability::SetOverride(std::nullopt);
  EXPECT_EQ(Reachability::Current(), fromInterfaces);
}

TEST(Reachability, ReadsTheLoopbackInterfaceAsLoopback) {
  for (const NetworkInterfaceAddress& address : Reachability::ReadInterfaces()) {
    // Conditional, because not every system names its loopback interface lo.
    if (address.name == "lo") {
      EXPECT_TRUE(address.loopback);
    }
  }
}

}  // namespace
