#pragma once

// The campaign's screens: chapters, modes, maps, map rewards, results and achievements.
void RegisterCampaignPaneTypes();
