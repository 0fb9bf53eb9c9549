#pragma once

// The shop: its pane, rows, confirmation window and the free pack's decorations.
void RegisterShopTypes();
