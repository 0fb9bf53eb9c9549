#pragma once

// Declares the menu scene's controller, panes and player bar to the reflection registry.
void RegisterFrontendMenuTypes();
