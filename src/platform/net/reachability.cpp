/*
 * Judges connectivity from local interface addresses alone; nothing is sent over the network.
 * Current returns the pinned answer if there is one, otherwise it reads the interfaces afresh and
 * classifies them. Reading and judging are separate steps, so Classify can be given made-up
 * addresses. The pinned value is shared by the whole process and has no lock.
 */
#include "platform/net/reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstring>

#include "platform/base/log.h"

namespace engine {
namespace {

std::optional<NetworkReachability>& OverrideValue() {
  static std::optional<NetworkReachability> value;
  return value;
}

// Matches by prefix, so wwan0 and rmnet_data0 both count.
bool IsCarrierInterface(const std::string& name) {
  return name.rfind("wwan", 0) == 0 || name.rfind("rmnet", 0) == 0;
}

bool IsRoutable(const sockaddr* address) {
  if (address->sa_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(address);
    const uint32_t host = ntohl(v4->sin_addr.s_addr);
    return (host & 0xffff0000u) != 0xa9fe0000u && host != 0;  // not 169.254/16, not 0.0.0.0
  }
  if (address->sa_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_UNSPECIFIED(&v6->sin6_addr);
  }
  return false;
}

}  // namespace

const char* NetworkReachabilityName(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  return "?";
}

NetworkReachability Reachability::Current() {
  if (OverrideValue()) return *OverrideValue();
  return Classify(ReadInterfaces());
}

void Reachability::SetOverride(std::optional<NetworkReachability> reachability) {
  OverrideValue() = reachability;
}

NetworkReachability Reachability::Classify(const std::vector<NetworkInterfaceAddress>& addresses) {
  bool carrier = false;
  for (const NetworkInterfaceAddress& address : addresses) {
    if (!address.up || address.loopback || !address.routable) continue;
    // One non-carrier address settles the answer; a carrier one is only noted, because a later
    // entry may still outrank it. So wwan0 and eth0 together give the local network in either
    // order.
    if (!IsCarrierInterface(address.name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    carrier = true;
  }
  return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork
                 : NetworkReachability::NotReachable;
}

std::vector<NetworkInterfaceAddress> Reachability::ReadInterfaces() {
  std::vector<NetworkInterfaceAddress> result;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    Log::Warning(Str("[Reachability] Cannot read the network interfaces: ", std::strerror(errno)));
    return result;
  }
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    // getifaddrs may list an interface without an address, and the family cannot be read through
    // null.
    if (!entry->ifa_addr) continue;
    const int family = entry->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    NetworkInterfaceAddress address;
    address.name = entry->ifa_name ? entry->ifa_name : "";
    address.up = (entry->ifa_flags & IFF_UP) != 0;
    address.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
    address.routable = IsRoutable(entry->ifa_addr);
    result.push_back(std::move(address));
  }
  // The list is ours to free after success; names were copied into strings, so nothing in the
  // result points into it.
  freeifaddrs(list);
  return result;
}

}  // namespace engine
