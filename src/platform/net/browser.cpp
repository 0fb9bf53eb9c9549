/*
 * Starts an external program to show a web address and keeps its process id. OpenUrl first
 * collects openers that have ended, then checks the address, and only then spawns. The program
 * name and the list of children live in one shared state without a lock, so calls must not overlap
 * between threads.
 */
#include "platform/net/browser.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cstring>
#include <optional>
#include <vector>

#include "platform/base/log.h"
#include "platform/net/web_address.h"

extern char** environ;

namespace engine {
namespace {

struct OpenerState {
  std::string program = "xdg-open";
  std::vector<pid_t> children;
};

OpenerState& State() {
  static OpenerState state;
  return state;
}

// The openers exit on their own; collect the finished ones so that none is left a zombie.
void Reap(bool wait) {
  std::vector<pid_t>& children = State().children;
  std::erase_if(children, [wait](pid_t child) {
    int status = 0;
    // With WNOHANG a child still running gives 0 and stays listed; without it the call blocks.
    const pid_t result = waitpid(child, &status, wait ? 0 : WNOHANG);
    return result != 0;  // finished, or not ours any more
  });
}

}  // namespace

bool Browser::OpenUrl(const std::string& url) {
  Reap(false);
  if (std::optional<std::string> problem = WebAddressProblem(url)) {
    Log::Warning(Str("[Browser] Not opening the address: ", *problem));
    return false;
  }
  OpenerState& state = State();
  std::vector<char*> argv = {state.program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = 0;
  const int result =
      posix_spawnp(&child, state.program.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (result != 0) {
    Log::Error(Str("[Browser] Cannot start ", state.program, ": ", std::strerror(result)));
    return false;
  }
  state.children.push_back(child);
  Log::Info(Str("[Browser] Opening ", url));
  return true;
}

void Browser::SetOpener(std::string program) { State().program = std::move(program); }

void Browser::WaitForOpeners() { Reap(true); }

}  // namespace engine
