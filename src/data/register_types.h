#pragma once

// Declares the data components (the data root and the debug map) and their fields to the
// reflection registry, so that their templates can be loaded. Safe to call more than once.
void RegisterDataTypes();
