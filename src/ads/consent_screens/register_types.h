#pragma once

// Declares the consent screens (birth-date window, privacy screen and its scroll view, the
// screen's development listener) and the interface kit they are made of.
void RegisterConsentScreenTypes();
