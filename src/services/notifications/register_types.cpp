#include "services/notifications/register_types.h"

#include "platform/reflect/type_registry.h"
#include "services/notifications/notifications.h"

void RegisterNotificationTypes() {
  engine::Reflect<Notifications>("Notifications").Base<engine::Behaviour>();
}
