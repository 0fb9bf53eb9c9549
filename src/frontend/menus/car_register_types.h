#pragma once

// The car screens' types: car details, upgrade window, showcase, garage.
void RegisterCarScreenTypes();
