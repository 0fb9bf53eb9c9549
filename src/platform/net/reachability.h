#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

const char* NetworkReachabilityName(NetworkReachability reachability);

// What the reachability test needs to know of one interface address.
struct NetworkInterfaceAddress {
  std::string name;
  bool up = false;
  bool loopback = false;
  // An IPv4 or IPv6 address that is not link-local (a link-local one reaches no router).
  bool routable = false;
};

// Whether the internet may be reachable, from the machine's interfaces: an interface that is up,
// not loopback and has a routable address. Mobile modems ("wwan", "rmnet") count as the carrier
// network when nothing else is connected.
class Reachability {
 public:
  static NetworkReachability Current();
  // Tests pin the answer; none goes back to the interfaces.
  static void SetOverride(std::optional<NetworkReachability> reachability);

  static NetworkReachability Classify(const std::vector<NetworkInterfaceAddress>& addresses);
  // From getifaddrs; empty (logged) when the interfaces cannot be read.
  static std::vector<NetworkInterfaceAddress> ReadInterfaces();
};

}  // namespace engine
