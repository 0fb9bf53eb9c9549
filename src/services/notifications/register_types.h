/*
 * Declares the function that registers the notification types with reflection.
 */
#pragma once

void RegisterNotificationTypes();
