#pragma once

// Declares the boot scene's types to the reflection registry.
void RegisterStartupTypes();
