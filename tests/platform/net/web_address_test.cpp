/*
 * Checks which addresses WebAddressProblem lets through. It returns an empty optional for an
 * accepted address and a text describing the problem for a refused one, so the table needs only
 * the address and a yes or no.
 */
#include "platform/net/web_address.h"

#include <gtest/gtest.h>

namespace {

using engine::WebAddressProblem;

struct AddressCase {
  const char* url;
  bool accepted;
};

class WebAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTest, OnlyHttpAndHttpsWithAHostPass) {
  const AddressCase& c = GetParam();
  const auto problem = WebAddressProblem(c.url);
  // No problem means accepted, hence the negation. value_or keeps the failure message printable in
  // both cases.
  EXPECT_EQ(!problem.has_value(), c.accepted) << c.url << ": " << problem.value_or("accepted");
}

// The scheme may be in capitals, and ports and bracketed IPv6 hosts pass. A space in the host or a
// trailing newline is enough for refusal.
INSTANTIATE_TEST_SUITE_P(
    Addresses, WebAddressTest,
    ::testing::Values(
        AddressCase{"http://example.com/privacy_policy.txt", true},
        AddressCase{"https://example.com/a?b=1&c=2#x", true},
        AddressCase{"HTTPS://EXAMPLE.COM/", true}, AddressCase{"http://127.0.0.1:8080/x", true},
        AddressCase{"http://[::1]:8080/x", true}, AddressCase{"", false},
        AddressCase{"example.com/x", false}, AddressCase{"http://", false},
        AddressCase{"file:///etc/passwd", false}, AddressCase{"ftp://example.com/x", false},
        AddressCase{"javascript:alert(1)", false}, AddressCase{"mailto:someone@example.com", false},
        AddressCase{"http://exa mple.com/", false}, AddressCase{"http://example.com/\n", false}));

TEST(WebAddress, ProblemNamesTheScheme) {
  const auto problem = WebAddressProblem("ftp://example.com/x");
  ASSERT_TRUE(problem.has_value());
  // The quotes are part of the search, so the "ftp" in an echoed address would not match.
  EXPECT_NE(problem->find("\"ftp\""), std::string::npos) << *problem;
}

}  // namespace
