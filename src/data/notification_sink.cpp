/*
 * Hands out the installed notification sink, or a logging one when none is installed, so Current()
 * always has an object to refer to.
 */
#include "data/notification_sink.h"

#include "platform/base/global_state.h"
#include "platform/base/log.h"

namespace {

class LoggingSink : public LocalNotificationSink {
 public:
  void CreateNotification(Ticks fireTime, const std::string& title,
                          const std::string& message) override {
    engine::Log::Info(engine::Str("[Notifications] No notifications module; dropped \"", title,
                                  "\" (", message, ") at tick ", fireTime));
  }
};

LoggingSink& DefaultSink() {
  static LoggingSink sink;
  return sink;
}

LocalNotificationSink*& Installed() {
  static LocalNotificationSink* sink = nullptr;
  return sink;
}

}  // namespace

LocalNotificationSink& LocalNotificationSink::Current() {
  LocalNotificationSink* sink = Installed();
  return sink ? *sink : DefaultSink();
}

void LocalNotificationSink::Install(LocalNotificationSink* sink) { Installed() = sink; }

namespace {
// The pointer is not owned, so a reset has to forget it before a later Current() could reach a
// sink that is gone.
const engine::GlobalState::SignUp reset([] { LocalNotificationSink::Install(nullptr); });
}  // namespace
