#pragma once
// Wires start-up's platform calls (StartMain::services) to the network layer: the native bridge, the
// advertising manager (with the window layer's ad-break hint) and the registration request. The executable
// calls it once before the first scene loads.

void WireStartServices();
