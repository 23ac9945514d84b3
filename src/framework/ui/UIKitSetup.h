#pragma once
// The UI kit's one entry point: registers the components that window templates and scenes carry (after the
// engine's media types). Start-up and test fixtures call it once before building windows; again does nothing.
// The developer test components are left out on purpose: no template of the game can create them.

void RegisterUIKit();
