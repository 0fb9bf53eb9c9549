#pragma once
#include <string>

namespace engine {

// Opens an address in the system browser. Only http and https addresses are opened; anything else
// is refused with a log line. The opener ("xdg-open") is started directly, never through a shell,
// so nothing in the address is interpreted.
class Browser {
 public:
  // True when the opener was started (not whether a browser then showed the page).
  static bool OpenUrl(const std::string& url);
  // Another program to start with the address as its only argument (tests).
  static void SetOpener(std::string program);
  // Waits for the openers started so far to end (tests; at run time they are reaped as we go).
  static void WaitForOpeners();
};

}  // namespace engine
