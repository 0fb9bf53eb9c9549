#pragma once

// Declares the menu scene's controller, panes, player bar and the debug menu to the reflection registry.
void RegisterFrontendMenuTypes();
