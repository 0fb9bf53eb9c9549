/*
 * Passes the registration of notification types on to Notifications.
 */
#include "services/notifications/register_types.h"

#include "services/notifications/notifications.h"

void RegisterNotificationTypes() {
  Notifications::DeclareType();
}
