#pragma once

// Declares the menu widgets to the reflection registry.
void RegisterFrontendWidgetTypes();
