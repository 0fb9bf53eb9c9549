/*
 * Holds the shared reference that DriveButtons::OnCreate points at the newest set.
 */
#include "racing/vehicle/drive_buttons.h"

engine::Ref<DriveButtons> DriveButtons::instance;
