#pragma once

// Declares the popups, windows and lock overlays to the reflection registry.
void RegisterFrontendPopupTypes();
